// The loads register page: in which form the internal-force combinations are given (or only the
// resistances wanted), the import and clear buttons, the sign notes and the loads table of the
// chosen form. The table, its pictures and the serving of the buttons belong to the loads editor.
#include "app/typv_page_loads.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "frame/sheet_widgets.h"
#include "app/typv_input.h"
#include "app/typv_page_common.h"
#include "app/typv_sheet.h"
#include "graphics/screen_draw.h"
#include "gui/px.h"
#include "joint/loads_editor.h"
#include "material/steel_grade_rows.h"
#include "widgets/force_select.h"
#include "base/text_time.h"
#include "widgets/view_area.h"

int Force_Tool_Present = -1;

namespace {

constexpr int RADIO_STEP = 18, NOTE_STEP = 14;
constexpr int CLICK_CURSOR = 18;
const char* const Import_Strip = "ZazGrImportButton.bmp";
const char* const Statics_Note =
    "Vorzeichendefinition der Statik (positive Normalkraft bedeutet Zug, positives Biegemoment erzeugt unten Zug)";
const char* const EC3_Note =
    "Vorzeichendefinition des EC 3-1-8 (positive Normalkraft bedeutet Druck, positives Biegemoment erzeugt oben Zug)";

struct Loads_Radio {
    int kind;
    const char* label;
    const char* note;
    const char* tag;
    int tag_x;
};

// The radios of the load kinds, in the page's order; kind 0 has none and shows as kind 4 does,
// with the sign rule of EC 3-1-8.
const Loads_Radio Node_Radio = {LOAD_KIND_NODE, "Schnittgrößen im Schnittpunkt der Systemachsen", Statics_Note,
                                "(Statik-KoS)", 320};
const Loads_Radio Section_Statics_Radio = {LOAD_KIND_SECTION_STATICS,
                                           "Schnittgrößen im Anschnitt der Verbindung bezogen auf die Systemachsen",
                                           Statics_Note, "(Statik-KoS)", 467};
const Loads_Radio Plane_Radio = {LOAD_KIND_PLANE, "Schnittgrößen im Anschnitt der Verbindung senkrecht zur Anschlussebene",
                                 EC3_Note, "(EC3-KoS)", 467};
const Loads_Radio None_Radio = {LOAD_KIND_NONE, "keine Schnittgrößen, nur Tragfähigkeiten ermitteln", nullptr, nullptr, 0};
const Loads_Radio Section_EC3 = {LOAD_KIND_SECTION, Section_Statics_Radio.label, EC3_Note, "(EC3-KoS)", 0};

// The radio of a load kind that has a table; nullptr for kind 3 and unknown kinds.
const Loads_Radio* Radio_Of_Table_Kind(int kind)
{
    switch (kind) {
    case LOAD_KIND_NODE: return &Node_Radio;
    case LOAD_KIND_SECTION_STATICS: return &Section_Statics_Radio;
    case LOAD_KIND_PLANE: return &Plane_Radio;
    case LOAD_KIND_SECTION: return &Section_EC3;
    default: return nullptr;
    }
}

// One radio line and, while it is chosen, its note; y moves to the last line drawn.
void Add_Kind_Radio(int area, int x, int* y, const Loads_Radio& r, int* active)
{
    int& kind = TypV_IM_Input.loads.kind;
    const bool chosen = kind == r.kind;
    Add_Radio_Button_to_View_Area(area, x + 30, *y, r.label, chosen ? TYPV_FONT_BOLD : TYPV_FONT_NORMAL, TypV_Black(),
                                  r.kind, &kind, active);
    if (r.tag) {
        // The tag keeps its place unless the screen font draws the label past it.
        const int label_end = x + 30 + Get_Text_Pixel_Width_In_Font(r.label, chosen ? TYPV_FONT_BOLD : TYPV_FONT_NORMAL);
        Add_Text_to_View_Area(area, std::max(x + r.tag_x, label_end + 8), *y, r.tag, TYPV_FONT_NORMAL, TypV_Black(), 0);
    }
    if (chosen && r.note) {
        *y += NOTE_STEP;
        Add_Text_to_View_Area(area, x + 30, *y, r.note, TYPV_FONT_SMALL, TypV_Colour(128, 64, 0), 0);
    }
}

void Add_Import_Picture_Button(int area, int x, int y, int height, int row, const char* hint, int* request)
{
    Add_Picture_Button_to_View_Area(area, x, y, 51, height, Import_Strip, row, Nearest_Color_Index(255, 255, 255),
                                    CLICK_CURSOR, hint, 1, request, &Item_Active_On);
}

// The buttons of the page at the text line y; false when the page ends there (resistances only).
bool Add_Load_Buttons(int area, int x, int y)
{
    const int kind = TypV_IM_Input.loads.kind;
    if (kind == LOAD_KIND_NONE) {
        Loads_Component_Import_Request = 0;
        Loads_Text_Import_Request = 0;
        return false;
    }
    const bool tool = Force_Tool_Present > 0;
    if (tool && (kind == LOAD_KIND_NODE || kind == LOAD_KIND_SECTION_STATICS)) {
        const char* text = "Schnittgrößen aus       Bauteil importieren";
        Add_Text_to_View_Area(area, x + 10, y, text, TYPV_FONT_NORMAL, TypV_Black(), 0);
        Add_Bitmap_to_View_Area(area, "ZazV6.bmp", x + 120, y - 12, x + 175, y + 2, Nearest_Color_Index(255, 255, 255));
        // The button keeps its place unless the screen font draws the text past it.
        const int button_x = std::max(x + 255, x + 10 + Get_Text_Pixel_Width_In_Font(text, TYPV_FONT_NORMAL) + 6);
        Add_Import_Picture_Button(area, button_x, y - 23, 33, 0, Get_Force_Import_Source_Text(),
                                  &Loads_Component_Import_Request);
    } else {
        Loads_Component_Import_Request = 0;
        if (!tool) Loads_Text_Import_Request = 0;
    }
    if (tool) {
        Add_Text_to_View_Area(area, x + 370, y, "Schnittgrößen aus Text-Datei einlesen", TYPV_FONT_NORMAL, TypV_Black(),
                              0);
        Add_Import_Picture_Button(area, x + 605, y - 16, 36, 76, "Schnittgrößen\naus Text-Datei\neinlesen",
                                  &Loads_Text_Import_Request);
        Add_Text_to_View_Area(area, x + 710, y, "Tabelle löschen", TYPV_FONT_NORMAL, TypV_Black(), 0);
        Add_Import_Picture_Button(area, x + 810, y - 16, 36, 36, "Tabelle löschen", &Loads_Clear_Request);
    } else {
        Add_TypV_IM_Panel(area, x + 400, y - 16, x + 525, y + 7);
        Add_Action_Button(area, x + 430, y, &Loads_Clear_Request, "Tabelle löschen", 0);
    }
    return true;
}

// The table's row numbers stand right-aligned 3 px left of the table, whose left edge lies 5 px
// right of the x it is given: the table moves right by the widest number ("10000:"), so that
// every number shows inside the page.
int Row_Number_Room() { return Get_Text_Pixel_Width_In_Font("10000:", TYPV_FONT_NORMAL); }

// The engineer chose another load kind than the one whose table was shown last (with resistances
// only between them, too): that table goes back into the record first, with its edits, and its
// numbers become the chosen kind's cases, unchanged. Each kind keeps its own cases otherwise, as
// the position file holds them.
void Carry_Loads_To_Chosen_Kind(Load_Cases_Record* loads)
{
    const int shown = TypV_IM_Loads_Kind_Shown;
    if (shown < 0 || shown == loads->kind) return;
    Set_Load_Cases_From_Table(loads);
    Carry_Load_Cases_To_Kind(loads, shown);
}

void Add_Loads_Table(int area, int page_x, int y)
{
    const int x = page_x + Row_Number_Room();
    TypV_IM_Record& r = TypV_IM_Input;
    Carry_Loads_To_Chosen_Kind(&r.loads);
    const Loads_Page_Layout layout = {0, 0, r.connection_type == 1 ? 1 : 0, 0, 3};
    switch (r.loads.kind) {
    case LOAD_KIND_NODE:
        Show_Loads_Page_Node(&r.loads, &layout, area, x, y);
        Activate_Loads_Table_Node();
        break;
    case LOAD_KIND_PLANE:
        Show_Loads_Page_Joint_Plane(&r.loads, &layout, area, x, y);
        Activate_Loads_Table_Joint_Plane();
        break;
    case LOAD_KIND_SECTION_STATICS:
    case LOAD_KIND_SECTION: {
        const int statics = r.loads.kind == LOAD_KIND_SECTION_STATICS ? 1 : 0;
        Show_Loads_Page_Connection(&r.loads, &layout, statics, area, x, y);
        Activate_Loads_Table_Connection(statics);
        break;
    }
    default:
        break;
    }
}

} // namespace

const char* Get_Force_Import_Source_Text()
{
    static char text[128];
    std::snprintf(text, sizeof text, "%s",
                  "Schnittgrößenimport aus\nV6-EBEN² (2D-Rahmen)\nV6-RAUM² (3D-Stabtragwerk)\nV6-BALKN (Durchlaufträger)");
    return text;
}

int Draw_TypV_IM_Loads_Page(int area, int x, int y, int)
{
    if (Force_Tool_Present < 0) Force_Tool_Present = Is_Force_Selection_Tool_Present();
    Clear_Item_Active_Flags();
    int* active = Take_Item_Active_Slot(1);
    const TypV_IM_Record& r = TypV_IM_Input;
    const bool splice = r.connection_type == 1;
    int line = y + 20;
    Add_Kind_Radio(area, x, &line, Node_Radio, active);
    if (splice && r.loads.kind == LOAD_KIND_NODE) {
        line += 12;
        const char* note = "Das Vorzeichen der Trägerquerkraft ist bei negativem Schnittufer zu invertieren";
        Add_Text_to_View_Area(area, x + 30, line, note, TYPV_FONT_SMALL, TypV_Red(), 0);
        const int note_end = x + 30 + Get_Text_Pixel_Width_In_Font(note, TYPV_FONT_SMALL);
        Add_Text_to_View_Area(area, std::max(x + 410, note_end), line, " (nicht beim kest-Schnittgrößenimport)",
                              TYPV_FONT_SMALL, TypV_Green(), 0);
    }
    if (!splice && Force_Tool_Present > 0) {
        line += RADIO_STEP;
        Add_Kind_Radio(area, x, &line, Section_Statics_Radio, active);
    }
    line += RADIO_STEP;
    Add_Kind_Radio(area, x, &line, Plane_Radio, active);
    line += RADIO_STEP;
    Add_Kind_Radio(area, x, &line, None_Radio, active);
    line += 30;
    if (!Add_Load_Buttons(area, x, line)) return line;
    line += 20;
    Add_Loads_Table(area, x, line);
    return line;
}

std::string Get_Load_Kind_Change_Text(int from, int to)
{
    const Loads_Radio* before = Radio_Of_Table_Kind(from);
    const Loads_Radio* now = Radio_Of_Table_Kind(to);
    if (before == nullptr || now == nullptr || from == to) return "";
    std::string text = "Die Zahlen der Lasttabelle werden unverändert übernommen, sie gelten jetzt als\n";
    text += std::string(now->label) + " " + now->tag + ".\n";
    if (before->note != now->note) text += std::string("Es gilt jetzt die ") + now->note + ".\n";
    return text + "Bitte prüfen Sie die Werte: sie werden nicht umgerechnet.";
}
