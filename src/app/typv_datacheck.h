// Input check of a position before its joint is built: the catalogue row, the bolt, the plate,
// weld and column sizes, the column's own grade and the loads. A position that fails it is not
// computed.
#pragma once

#include <string>

#include "app/typv_input.h"
#include "base/page_text.h"
#include "text/value_range.h"

// Bounds of the values of a typed end-plate connection: beyond them a value is a damaged or
// mistyped input, not a joint. The input check refuses a position outside them, and the sheet's
// fields refuse such a value where it is typed. Sizes in mm; the engineer's own grade of the
// column in N/mm² (beta_w a factor); loads as the engineer types them, forces in kN and moments
// in kNm (1,000,000 kN and 1,000,000 kNm).
enum TypV_IM_Bound_Kind {
    TYPV_IM_BOUND_SIDE,         // plate sides, profile heights and widths: above 0
    TYPV_IM_BOUND_DISTANCE,     // edge distances and pitches: 0 or more
    TYPV_IM_BOUND_THICKNESS,    // plate and profile thicknesses: above 0
    TYPV_IM_BOUND_RADIUS,       // root radii
    TYPV_IM_BOUND_THROAT,       // fillet weld throats
    TYPV_IM_BOUND_STRENGTH,     // f_y and f_u
    TYPV_IM_BOUND_MODULUS,      // E
    TYPV_IM_BOUND_BETA_W,       // the correlation factor of fillet welds: from 0.8 (EN 1993-1-8 Table 4.1)
    TYPV_IM_BOUND_FORCE,
    TYPV_IM_BOUND_MOMENT,
    TYPV_IM_BOUND_NECK_WELD,    // the fillet welds of a welded column's flanges: above 0
    TYPV_IM_BOUNDS
};
extern const Value_Range TypV_IM_Bounds[TYPV_IM_BOUNDS];
// A length of the input file's row that differs from its catalogue row by more than this is
// another row's (mm).
constexpr double TYPV_IM_ROW_TOLERANCE = 0.001;

// The section that a parametrised I column makes (doubly symmetric, as the sheet and the
// computation take it): the web keeps room between the flanges and their root radii or fillet
// welds (2·t_f + 2·r < h), and the flanges room beside the web and them (t_w + 2·r < b_f); a fillet
// weld's leg is a·√2. Outside these, no section is built. true when the column holds them (a
// column from the profile tables always does); else problem names a field and its limit, "Stütze:
// Flanschdicke t_f = 160 mm (zulässig: unter 123 mm, damit 2·t_f + 2·r < h)", the limit that all
// rules holding the field give together. A fillet-welded column's flanges hold to the web only
// with a neck weld of a throat above 0. before (may be null): the column as it was; a field
// changed since is the one named.
bool Check_TypV_IM_Column_Section(const Profile_Record &column, const Profile_Record *before, std::string *problem);
// Why a member of the position makes no joint: the beam's profile as Check_TypV_IM_Beam_Profile
// names it (where the row names one); then the column as the input check takes it, in its order: a
// shape that is no I section ("Stütze: Profilform = 12 (zulässig: die Doppel-T-Profile 4 = I, ...)")
// or a size beyond its bound, before the profile tables are asked; a rolled column (kind 1) that is
// not the record of its name in the profile tables: a name the tables do not hold
// ("Stützenprofil \"HE999B\" steht nicht in der Profiltabelle PROFIL"), a record they refuse
// or a table that cannot be read
// ("Stützenprofil \"HE300B\" kann nicht verwendet werden: /data/PROFIL: Profil \"HE300B\": Breite
// b = nan mm ist keine Zahl"), a table record of another shape, or other sizes ("Stützenprofil
// \"HE300A\" hat in der Profiltabelle PROFIL Höhe h = 290 mm, die Eingabedatei nennt 300
// mm"); else a column in the words of Check_TypV_IM_Column_Section, or the column's own grade
// beyond the bounds of a steel in the words of the input check ("Stütze: E-Modul E = 0 N/mm²
// (zulässig: über 0 bis 1000000 N/mm²)"); empty when every member makes one (a beam splice has no
// column). Names and paths are its literal spans. Whatever catalogue row of the beam is chosen,
// such a position builds no joint: the computation, the export and the efficient search refuse it
// with this reason.
Page_Text Find_TypV_IM_Member_Problem(const TypV_IM_Record *record);

// The reason of Find_TypV_IM_Member_Problem where a rolled column's name is one the profile tables
// hold and take, but the column is not their record of it (another shape, welded, other sizes);
// empty otherwise, also for a name they do not hold or refuse (the column's name field tells that).
Page_Text Find_TypV_IM_Column_Off_Table(const TypV_IM_Record *record);

// The beam's profile of the catalogue row as the profile tables give it: true when the table holds
// its name and takes its record; else problem names the table file read ("Trägerprofil \"IPE999\"
// steht nicht in der Profiltabelle PROFIL"), or the file and what is wrong with it or with
// the record ("Trägerprofil \"IPE300\" kann nicht verwendet werden: /data/PROFIL ist leer").
bool Check_TypV_IM_Beam_Profile(const TypV_IM_Row_Record &row, Page_Text *problem);

// Why the position cannot be computed: its first wrong field and its value, the names and paths
// from outside as literal spans; empty when it can be. The pages, the list, the boxes, the export
// and a refresh run say the same words.
Page_Text Find_TypV_IM_Input_Problem(const TypV_IM_Record *record);
// 0 when the position can be computed; else 1 and problem names the first wrong field and its value
// (the text of Find_TypV_IM_Input_Problem).
int Check_TypV_IM_Input(const TypV_IM_Record *record, std::string *problem);
