// Joint export of the typed connection into the TEMP directory.
#include "app/typv_export.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "annex/nad_set.h"
#include "app/session_outputs.h"
#include "app/startup.h"
#include "app/typv_datacheck.h"
#include "app/typv_joint.h"
#include "base/datafile.h"
#include "base/filenames.h"
#include "gui/zeb.h"
#include "joint/joint_file.h"
#include "material/profile.h"
#include "text/cp850.h"

namespace {
Joint_Record Export_Joint = {};

// The texts the export would change: the joint written to a scratch stream, each string field
// that the file cannot hold as it is noted (base/datafile.h).
std::vector<String_Field_Change> Find_Export_Changes(const TypV_IM_Record *record)
{
    char *data = nullptr;
    size_t size = 0;
    FILE *scratch = open_memstream(&data, &size);
    Begin_String_Field_Changes();
    if (scratch) Export_TypV_IM_Joint(scratch, record);
    std::vector<String_Field_Change> changes = End_String_Field_Changes();
    if (scratch) std::fclose(scratch);
    std::free(data);
    return changes;
}

// A text the file cannot hold as it is (too long, a character cp850 lacks) is named before the
// export writes it, as it is and as the file would hold it; the default answer exports nothing.
bool Export_Changes_Are_Confirmed(const TypV_IM_Record *record)
{
    const std::vector<String_Field_Change> changes = Find_Export_Changes(record);
    if (changes.empty()) return true;
    Init_Message();
    Set_Message_Title("Export");
    Fill_Message("Die Exportdatei fasst Bezeichnungen von Lastkombinationen mit 40 Zeichen, Profilnamen mit 39 und "
                 "Materialnamen mit 25 Zeichen der Codepage 850 (ein Zeichen außerhalb als <U+...>). Geändert werden:");
    for (const std::string &line : Describe_String_Field_Changes(changes)) Fill_Message(line.c_str());
    Fill_Message("Trotzdem exportieren?");
    return Answer_is_Yes(0) != 0;
}
}  // namespace

int Export_TypV_IM_Joint(FILE *file, const TypV_IM_Record *record)
{
    Init_Joint(&Export_Joint);
    if (record->row.id != 0) Build_TypV_IM_Joint(record, &Export_Joint);
    // The joint's build puts the column into the form it computes with: doubly symmetric (a lower
    // flange the input check takes within 0.001 mm of the upper one is computed as the upper one), a
    // welded column's section with fillet neck welds of at least 3 mm (EN 1993-1-8 4.5.2(2) fails a
    // thinner one, and the neck welds are proved with the throat given) or a butt weld's throat of
    // t_w/2, the name in the tables' spelling (HE 280M for "hem 280"), no second root radius for an
    // I section. The general program is handed the position's own column, as its file holds it; the
    // grade stays the one the joint gives the column.
    if (record->connection_type == 0) {
        Profile_Record &column = Export_Joint.geometry.column.profile;
        const Material_Record grade = column.Material;
        Copy_Profile(&record->column, &column);
        column.Material = grade;
    }
    // The computation judges a joint with neck welds below 3 mm without the final result's
    // tolerance; the file holds the tolerance the engineer gave.
    Export_Joint.print_control.tolerance = record->print_control.tolerance;
    if (record->loads.kind == LOAD_KIND_NONE) Export_Joint.splice_shear_proof = 0;
    else Copy_Load_Cases(&record->loads, &Export_Joint.load_cases);
    return Write_Joint(file, &Export_Joint);
}

int Export_TypV_IM_File_Of(const TypV_IM_Record *record, const std::string &unread)
{
    // A position that a refresh run refuses is not handed on: a file the sheet could not read (it
    // goes on with the example's values, which are not the position's), a member that makes no
    // section, a row the input check refuses, a joint the data check refuses. Nothing is written,
    // and the box is the save's refusal, with the reason the refresh run, the save and the pages give.
    const std::string problem = unread.empty() ? Find_TypV_IM_Refusal(record) : unread;
    if (!problem.empty()) {
        Init_Message();
        Set_Message_Title("Eingabefehler");
        Fill_Message("Die Position kann so nicht exportiert werden:");
        Fill_Message(problem.c_str());
        if (!unread.empty())
            Fill_Message("Diese Bearbeitung begann mit voreingestellten Werten, nicht mit denen der Datei; "
                         "exportiert wird erst, wenn sie gespeichert sind.");
        Draw_Message();
        return 4;
    }
    const char *temp = ZEBGetEnv("TEMP");
    if (!temp) {
        PrintMessage("Die Daten können nicht exportiert werden!");
        return 1;
    }
    if (!Export_Changes_Are_Confirmed(record)) return 5;
    const std::string path = Join_Path(temp, TYPV_IM_EXPORT_FILE);
    std::string beside;
    FILE *file = Create_File_Beside(path, &beside);
    if (!file) {
        const int cause = errno;
        PrintMessage(("Fehler bei der Dateiöffnung" + File_Error_Note(cause) + "\nDie Daten können nicht exportiert werden!").c_str());
        return 2;
    }
    bool ok = Export_TypV_IM_Joint(file, record) == 0;
    ok = Save_NAD_Activ_Name(file, 0) >= 0 && ok;
    // A failed write keeps the last good export file.
    if (!Replace_File_By_Copy(file, beside, path, ok)) {
        const int cause = errno;
        PrintMessage(("Fehler beim Schreiben" + File_Error_Note(cause) + "\nDie Daten können nicht exportiert werden!").c_str());
        return 3;
    }
    PrintMessage("Die Daten wurden exportiert.");
    return 0;
}

// The export takes the values the sheet shows, and gives the record back to the sheet in every case.
void Export_TypV_IM_File()
{
    Copy_Radios_To_TypV_IM_Record(&TypV_IM_Input);
    Export_TypV_IM_File_Of(&TypV_IM_Input, Get_Session_Unread_Words());
    Copy_TypV_IM_Record_To_Radios(&TypV_IM_Input);
}

void Refuse_TypV_IM_Import() { PrintMessage("In dieses Programm können keine Daten importiert werden!"); }
