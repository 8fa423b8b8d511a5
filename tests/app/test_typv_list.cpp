// Head of the output list of a typed connection, pinned byte for byte: the catalogue row with
// its line breaks, the loads as lines and as a table, and the notes that depend on the row; and
// the sign convention of the loads as the list viewer draws it for each load kind.
#include "typv_fixture.h"

#include <cstring>

#include "app/typv_calc.h"
#include "text/cp850.h"
#include "material/profile_library.h"
#include "gui/oli_pages.h"
#include "gui/oli_reader.h"
#include "support/oli_capture.h"

#include <set>

namespace {
// The head alone: the proofs that follow it in the list have tests of their own.
int No_Proofs(Joint_Record *, FILE *) { return 0; }

class List_Head : public TypV_Test {
protected:
    void SetUp() override
    {
        TypV_Test::SetUp();
        Restart_OLI_Writer();
        saved = TypV_IM_Run_Proofs;
        TypV_IM_Run_Proofs = No_Proofs;
    }
    void TearDown() override
    {
        TypV_IM_Run_Proofs = saved;
        TypV_Test::TearDown();
    }
    int (*saved)(Joint_Record *, FILE *) = nullptr;
    // The list text from the catalogue row on, as UTF-8.
    std::string From(const std::string &text, const char *start) const
    {
        const size_t at = text.find(start);
        return at == std::string::npos ? "" : text.substr(at);
    }
    // The list, as UTF-8, of the record with one combination (M = 85 kNm) that builds no joint for
    // the reason the pages give as `page`.
    std::string List_Not_Computed(const std::string &page)
    {
        Init_Load_Cases(&record.loads, 1, LOAD_KIND_PLANE);
        record.loads.plane_cases[0].values[1] = 85e6;
        Restart_OLI_Writer();
        List_Capture list;
        Calc_TypV_IM_Connection(&record, list.file);
        EXPECT_EQ(record.not_computed.text, page);
        return Convert_CP850_To_UTF8(list.Text());
    }
    // A rolled column of HE 300 B's sizes named `name`: a column whose sizes the input check takes,
    // so that the profile table is asked for the name.
    void Roll_Named_Column(const char *name)
    {
        Profile_Record &c = record.column;
        Init_Profile(&c);
        c.Kind = 1;
        c.Shape_Type = 5;
        c.Rolled = 1;
        c.H = 300, c.B_FO = c.B_FU = 300, c.T_W = 11, c.T_FO = c.T_FU = 19, c.R = 27;
        std::snprintf(c.Name, sizeof c.Name, "%s", name);
    }
    const std::string red = "╬{C 1 230 0 0}", reset = "╬{C 768}";
};

TEST_F(List_Head, ArrangementTexts)
{
    EXPECT_STREQ(Get_TypV_IM_Arrangement_Text(2), "2 Schrauben je Reihe");
    EXPECT_STREQ(Get_TypV_IM_Arrangement_Text(11), "4 Schrauben je Reihe");
    EXPECT_STREQ(Get_TypV_IM_Arrangement_Text(20), "4 und 2 Schrauben je Reihe");
    EXPECT_STREQ(Get_TypV_IM_Arrangement_Text(32), "4/2/4 Schrauben je Reihe");
    EXPECT_STREQ(Get_TypV_IM_Arrangement_Text(15), "  -- ");
}

// Row 10051 (IPE300 extended at both ends, four pitches) and five combinations with moments
// only: one table column with the caption of the EC 3-1-8 sign rule.
TEST_F(List_Head, RowAndLoadTable)
{
    Choose_Row(10051);
    record.connection_type = 1;
    Init_Load_Cases(&record.loads, 5, LOAD_KIND_SECTION);
    for (int i = 0; i < 5; ++i) record.loads.section_cases[i].values[1] = (i + 1) * 1.0e7;
    std::strcpy(record.loads.section_cases[4].label, "Wind");
    List_Capture list;
    Calc_TypV_IM_Connection(&record, list.file);
    const std::string text = Convert_CP850_To_UTF8(list.Text());
    EXPECT_EQ(From(text, " Trägerstoß,"),
              " Trägerstoß,  Stahlgüte S235,  Festigkeitsklasse der Schrauben 10.9\n"
              "#END_OF_TEXT\n"
              "0x4\n0x40\n4\n0x0 2\n2 6\n2 15\n-1\n"
              " 10051: ╬tTrägerprofil IPE300,  Schraubengröße M20,  Anschluss mit 2 Schrauben je Reihe\n"
              "  ╬tStirnplatte: ╬tt╬\\p╬r = 20 mm,  b╬\\p╬r = 160 mm,  h╬\\p╬r = 430 mm,  e╬\\1╬r = 35 mm,"
              "  p╬\\1,1╬r = 75 mm,  p╬\\1,2╬r = 105 mm\n"
              "  ╬t ╬tp╬\\1,3╬r = 105 mm,  p╬\\1,4╬r = 75 mm,  u╬\\1╬r = 65 mm,  w = 105 mm\n"
              "      ╬tKehlnähte: ╬ta╬\\f╬r = 5 mm,  a╬\\w╬r = 4 mm\n"
              "#END_OF_TEXT\n"
              "0x0\n-1\n"
              "#LAYOUT storeYPosition 1\n"
              "#LAYOUT setMarginsCM 0x1 14 0\n"
              "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 3.500000 0 3.500000\n27 0 3.500000 %FONT%\\schnittgr_ec3.ocm\n-1\n"
              "#LAYOUT restoreYPosition 1\n"
              "#LAYOUT setMarginsCM 0x1 0 3.2\n"
              "\n#SHOWPARA\n0x0\n4\n-1\n"
              " Schnittgrößen im Anschnitt der Verbindung (EC3-KoS):\n"
              "#END_OF_TEXT\n"
              "0x0\n-1\n"
              "#LAYOUT setFlags 0x280\n"
              "#SHOWTABLE\n0 0 1\n"
              " M╬\\b1,Ed╬r: Schnittgrößen nach der Vorzeichenregel des EC 3-1-8\n"
              "1 1 -1 -1 3\n4.4 4.6 14.5\n"
              " Lk      M╬\\b1,Ed╬r\n"
              " --       kNm  \n"
              " 1       10.00 \n"
              " 2       20.00 \n"
              " 3       30.00 \n"
              " 4       40.00 \n"
              " 5       50.00   Wind\n"
              "#END_OF_TEXT\n"
              "#LAYOUT setYPositionCM 1 -0.5\n"
              "#LAYOUT setFlags 0x380\n"
              "#LAYOUT setMarginsCM 0x1 0 0\n"
              "#LAYOUT setYPositionCM 4 0\n");
}

// Up to four combinations are lines with tab stops at 5, 25 and 45 cm: N, M and V each in its
// column, a zero printed as 0.00 rather than left out (which moved M under N and V under M).
TEST_F(List_Head, LoadLinesKeepEachValueInItsColumn)
{
    Choose_Row(10049);
    record.connection_type = 0;
    Set_Profile_By_Name(&record.column, "HE300B");
    Init_Load_Cases(&record.loads, 2, LOAD_KIND_PLANE);
    const double values[2][3] = {{-20e3, 85e6, 95e3}, {0, 30e6, 25e3}};
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 3; ++k) record.loads.plane_cases[i].values[k] = values[i][k];
    List_Capture list;
    Calc_TypV_IM_Connection(&record, list.file);
    const std::string text = Convert_CP850_To_UTF8(list.Text());
    for (const char *line : {" Lk 1: ╬tN╬\\d╬r = -20.00 kN  ╬tM╬\\d╬r = 85.00 kNm  ╬tV╬\\d╬r = 95.00 kN  \n",
                             " Lk 2: ╬tN╬\\d╬r = 0.00 kN  ╬tM╬\\d╬r = 30.00 kNm  ╬tV╬\\d╬r = 25.00 kN  \n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << From(text, " Schnittgrößen im Anschnitt").substr(0, 400);
}

// The column's web stiffeners sized as the joint takes them: at row 10062 (IPE 400, a_f = 8 mm,
// a_w = 5 mm) on HE 400 B, t = t_f of the beam 13.5 mm, b = max((300 - 13.5) / 2 - 2 x 8,
// (180 - 13.5) / 2) = 127.25 mm (printed with the decimals the stiffener checks and the rib proof
// give it), l = 400 - 2 x 24 = 352 mm.
TEST_F(List_Head, ColumnStiffenersSizedWithTheirWelds)
{
    Choose_Row(10062, 2, 5);
    record.connection_type = 0;
    record.stiffeners = 1;
    Set_Profile_By_Name(&record.column, "HE400B");
    List_Capture list;
    Calc_TypV_IM_Connection(&record, list.file);
    const std::string text = Convert_CP850_To_UTF8(list.Text());
    for (const char *line : {" Horizontale Stegsteifen in Höhe der Trägerflansche, je Seite des Stützenstegs ein Blech:\n",
                             "  ╬tt╬\\st╬r = 13.5 mm,  b╬\\st╬r = 127.25 mm,  l╬\\st╬r = 352.0 mm;"
                             "  Kehlnähte: a╬\\f╬r = 8 mm an den Flanschen,  a╬\\w╬r = 5 mm am Steg\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_EQ(text.find("horizontale Stegsteifen"), std::string::npos);
}

TEST_F(List_Head, NotesOfTheRow)
{
    Choose_Row(11491);
    record.connection_type = 0;
    record.stiffeners = 1;
    record.mirrored = 1;
    List_Capture list;
    Calc_TypV_IM_Connection(&record, list.file);
    const std::string text = Convert_CP850_To_UTF8(list.Text());
    for (const char *line : {" sowie die Anordnung der Schrauben stammen aus der Katalogdatei EC3_TypV_IM_S235_109.dat des Programms.\n",
                             " Quelle laut Katalogdatei: Konstruktionsregeln für typisierte momententragfähige "
                             "Stirnplattenanschlüsse, 2. Ausgabe\n",
                             " Die Anschlussgeometrie ist gegenüber der Katalogvorlage gespiegelt.\n",
                             " Die Stütze ist unabhängig vom Katalog gewählt, die Stegsteifen sind durchlaufend ausgeführt.\n",
                             " Verbindungen mit 4 Schrauben je Reihe werden nach dem AIF-Forschungsbericht Nr. 15059 bemessen.\n",
                             " Die maximale Normalkrafttragfähigkeit wird ohne Druck-/Schubkomponenten und Linearisierung berechnet.\n",
                             "  ╬t ╬tp╬\\1,3╬r = 135 mm,  p╬\\1,4╬r = 105 mm,  u╬\\1╬r = 80 mm,  w = 90 mm,"
                             "  p╬\\2╬r = w╬\\2╬r = 65 mm\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_EQ(text.find("Literatur"), std::string::npos);
    // The source names the rules, not the tool that wrote the catalogue.
    EXPECT_EQ(text.find("typvgen"), std::string::npos);
    EXPECT_EQ(text.find("Generator"), std::string::npos);
    // No row chosen: the head stops before the row, and no results are left.
    Clear_TypV_IM_Row(&record.row);
    List_Capture empty;
    Calc_TypV_IM_Connection(&record, empty.file);
    EXPECT_EQ(Convert_CP850_To_UTF8(empty.Text()).find("Trägerprofil"), std::string::npos);
    EXPECT_EQ(record.governing, -1);
}

// A column that makes no section builds no joint: after the input (the column's line among it)
// the list gives, where its result stands, the reason the pages give in the list's notation
// (indices set as indices, the product dot as the list's, √2 as 2^(1/2)), and that no proof was
// made. HE 300 B parametrised (h = 300, t_w = 11, b = 300, t_f = 19, r = 27): rolled with flanges
// of 160 mm, 2·t_f + 2·r < h holds up to t_f < (300 - 2·27)/2 = 123 mm; welded with neck welds of
// a = 100 mm, 2·t_f + 2·√2·a < h holds up to a < (300 - 2·19)/(2·√2) = 92.63 mm, the last whole
// 92 mm.
TEST_F(List_Head, ColumnThatMakesNoSectionIsNamedWhereTheResultStands)
{
    const struct {
        double t_f;
        int rolled;
        double a;
        const char *page, *list;
    } cases[] = {
        {160.0, 1, 0.0, "Stütze: Flanschdicke t_f = 160 mm (zulässig: unter 123 mm, damit 2·t_f + 2·r < h)",
         "Stütze: Flanschdicke t╬\\f╬r = 160 mm (zulässig: unter 123 mm, damit 2╬/.╬rt╬\\f╬r + 2╬/.╬rr < h)"},
        {19.0, 0, 100.0, "Stütze: Halsnaht a = 100 mm (zulässig: bis 92 mm, damit 2·t_f + 2·√2·a < h)",
         "Stütze: Halsnaht a = 100 mm (zulässig: bis 92 mm, damit 2╬/.╬rt╬\\f╬r + 2╬/.╬r2╬/1/2╬r╬/.╬ra < h)"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        Choose_Row(10049);
        record.connection_type = 0;
        ASSERT_EQ(Set_Profile_By_Name(&record.column, "HEB300"), 0);
        record.column.Kind = 0;
        record.column.T_FO = record.column.T_FU = c.t_f;
        record.column.Rolled = c.rolled;
        record.column.Full_Pen_O = record.column.Full_Pen_U = 0;
        record.column.A_O = record.column.A_U = c.a;
        const std::string text = List_Not_Computed(c.page);
        const size_t column = text.find(" Stütze: "), loads = text.find(" Lk 1:"), heading = text.find("Endergebnis");
        const size_t head = text.find(" " + red + "╬HDie Position kann so nicht berechnet werden:╬r" + reset + "\n"),
                     reason = text.find(" " + red + c.list + reset + "\n"),
                     verdict = text.find(" ╬HDer Nachweis konnte nicht erbracht werden " + red + "╬H!!" + reset + "\n");
        ASSERT_NE(reason, std::string::npos) << From(text, "Endergebnis");
        EXPECT_LT(column, loads);
        EXPECT_LT(loads, heading);
        EXPECT_LT(heading, head);
        EXPECT_LT(head, reason);
        EXPECT_LT(reason, verdict);
        EXPECT_NE(verdict, std::string::npos) << From(text, "Endergebnis");
    }
}

// The texts the list viewer draws on the pages of a list (the shipped pictures of EXEC/FONT).
std::set<std::string> Page_Texts(const std::string &list)
{
    setenv("FONT", PROJECT_DATA_DIR "/exec/FONT", 1);
    OLI_Document document;
    std::string error;
    EXPECT_EQ(Parse_OLI_Document(list, &document, &error), 0) << error;
    OLI_Pages pages;
    Layout_OLI_Pages(document, "", &pages);
    unsetenv("FONT");
    std::set<std::string> texts;
    for (const Page &page : pages.pages)
        for (const Page_Item &item : page.items)
            if (item.kind == Page_Item_Kind::Text) texts.insert(item.text);
    return texts;
}

// One combination of each load kind: the list names the picture of its sign convention, and the
// viewer draws it on the page (place of the forces, labels of N, V and M, the sign rule), not
// the small frame of a missing picture.
// A rolled column that is not the table's record of its name is refused where the result stands
// as one that makes no section is, and the reason's path and names print as written: the table of
// a folder ".../run/TV01_03" sets no index "03", nor a name "HE_999" one "999"; the program's own
// words in the same reason keep their notation. A name the table does not hold names the table as
// the data folder holds it, PROFIL, not by the folder's path; the table's HE 300 B there has t_f =
// 160 mm, which its h = 300 mm cannot hold: 2·t_f = 320 mm, and the damaged table is named by its
// path, where it must be mended.
TEST_F(List_Head, RefusedColumnsReasonPrintsPathsAndNamesAsWritten)
{
    const Damaged_Profile_Table table("HE300B", 3, 16.0f, "list_path/run/TV01_03");
    const std::string path = table.Folder() + "/PROFIL";
    ASSERT_NE(path.find("/run/TV01_03/PROFIL"), std::string::npos);
    const struct {
        const char *name;
        std::string page, list;
    } cases[] = {
        {"HE999B", "Stützenprofil \"HE999B\" steht nicht in der Profiltabelle PROFIL",
         "Stützenprofil \"HE999B\" steht nicht in der Profiltabelle PROFIL"},
        {"HE_999", "Stützenprofil \"HE_999\" steht nicht in der Profiltabelle PROFIL",
         "Stützenprofil \"HE_999\" steht nicht in der Profiltabelle PROFIL"},
        {"HE300B",
         "Stützenprofil \"HE300B\" kann nicht verwendet werden: " + path +
             ": Profil \"HE300B\": Flanschdicke t_f = 160 mm passt nicht in den Querschnitt: 2·t_f = 320 mm ist nicht "
             "kleiner als h = 300 mm",
         "Stützenprofil \"HE300B\" kann nicht verwendet werden: " + path +
             ": Profil \"HE300B\": Flanschdicke t╬\\f╬r = 160 mm passt nicht in den Querschnitt: 2╬/.╬rt╬\\f╬r = 320 mm "
             "ist nicht kleiner als h = 300 mm"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Choose_Row(10049);
        record.connection_type = 0;
        Roll_Named_Column(c.name);
        const std::string text = List_Not_Computed(c.page);
        EXPECT_NE(text.find(" " + red + c.list + reset + "\n"), std::string::npos) << From(text, "Endergebnis");
        EXPECT_EQ(text.find("TV01╬"), std::string::npos) << From(text, "Endergebnis");
    }
}

// A damaged profile table in a folder whose name holds an en dash, which cp850 lacks, and umlauts,
// which it holds: the pages keep the path as written, and the list, in cp850, names the dash by its
// stand-in "<U+2013>" where its UTF-8 bytes would read as "ÔÇô", and keeps the umlauts.
TEST_F(List_Head, PathWithCharactersCp850LacksPrintsThemAsStandIns)
{
    const Damaged_Profile_Table table("HE300B", 3, 16.0f, "list_path/Halle – 3 äöüß");
    const std::string path = table.Folder() + "/PROFIL";
    ASSERT_NE(path.find("/Halle – 3 äöüß/PROFIL"), std::string::npos);
    Choose_Row(10049);
    record.connection_type = 0;
    Roll_Named_Column("HE300B");
    const std::string text = List_Not_Computed("Stützenprofil \"HE300B\" kann nicht verwendet werden: " + path +
                                               ": Profil \"HE300B\": Flanschdicke t_f = 160 mm passt nicht in den "
                                               "Querschnitt: 2·t_f = 320 mm ist nicht kleiner als h = 300 mm");
    std::string listed = path;
    listed.replace(listed.find("–"), std::strlen("–"), "<U+2013>");
    EXPECT_NE(text.find(" " + red + "Stützenprofil \"HE300B\" kann nicht verwendet werden: " + listed + ": Profil"),
              std::string::npos)
        << From(text, "Endergebnis");
    EXPECT_EQ(text.find("ÔÇô"), std::string::npos) << From(text, "Endergebnis");
}

TEST_F(List_Head, SignConventionPictureOfEachLoadKind)
{
    const struct {
        int kind;
        const char *picture, *place, *rule, *normal_force;
    } cases[] = {{LOAD_KIND_SECTION, "schnittgr_ec3", "Anschnitt", "EC3-KoS", "N > 0: Druck"},
                 {LOAD_KIND_PLANE, "schnittgr_ec3", "Anschnitt", "EC3-KoS", "N > 0: Druck"},
                 {LOAD_KIND_NODE, "schnittgr_statik_1", "Knoten", "Statik-KoS", "N > 0: Zug"},
                 {LOAD_KIND_SECTION_STATICS, "schnittgr_statik_2", "Anschnitt", "Statik-KoS", "N > 0: Zug"}};
    for (const auto &c : cases) {
        Restart_OLI_Writer();
        Choose_Row(10051);
        record.connection_type = 1;
        Init_Load_Cases(&record.loads, 1, c.kind);
        Load_Case_Row_Record *cases_of_kind = c.kind == LOAD_KIND_NODE    ? record.loads.node_cases
                                              : c.kind == LOAD_KIND_PLANE ? record.loads.plane_cases
                                                                          : record.loads.section_cases;
        cases_of_kind[0].values[1] = 5.0e7;
        List_Capture list;
        Calc_TypV_IM_Connection(&record, list.file);
        const std::string text = list.Text();
        EXPECT_NE(text.find(std::string("%FONT%\\") + c.picture + ".ocm"), std::string::npos) << c.picture;
        const std::set<std::string> texts = Page_Texts(text);
        for (const char *drawn : {"N", "V", "M", c.place, c.rule, c.normal_force})
            EXPECT_TRUE(texts.count(drawn)) << c.picture << ": " << drawn;
        EXPECT_FALSE(texts.count(c.picture)) << c.picture << " drawn as missing";
    }
}
}

namespace {

// The whole list of a record, its proofs with it.
class Whole_List : public TypV_Test {
protected:
    void SetUp() override
    {
        TypV_Test::SetUp();
        Restart_OLI_Writer();
    }
};

}  // namespace

// Row 10049 (IPE 300 flush, t_p = 20 mm, h_p = 320 mm with u_1 = 10 mm: 10 mm below the beam,
// a_f = 5 mm) at HE 300 B's dimensions welded (b_f = 300, t_f = 19, t_w = 11 mm, S235) with fillet
// neck welds a_c = 6 mm. The list proves the neck welds beside the column with each beam flange's
// force over the width at which it reaches them, of the combination where that is largest. Flange
// forces (z_b = 300 - 10.7 = 289.3 mm, z_bo = z_bu = 144.65 mm, M'_d = M_d - V_d t_p): Lk 1
// (N_d = -20 kN, M_d = 85 kNm, V_d = 95 kN): M'_d = 83.10 kNm, N_b,c = -20/2 + 83.10/0.2893 =
// 277.25 kN, N_b,t = 297.25 kN; Lk 2 (N_d = -100 kN, M_d = 80 kNm, V_d = 25 kN): M'_d = 79.50 kNm,
// N_b,c = -50 + 274.80 = 224.80 kN, N_b,t = 324.80 kN. The compression reaches the welds through the
// column flange only: EN 1993-1-8 (6.10) without the 5 s of the weld leg below them, b = t_fb +
// 2 √2 a_p + 5 t_fc + s_p with s_p = t_p + min(t_p, 10 - √2 a_p) = 22.93 mm (45° through the plate,
// to its end): 10.7 + 14.14 + 95 + 22.93 = 142.77 mm (b_eff,c,wc = 185.20 mm adds 5 √2 a_c), so the
// compression zone's largest is Lk 1, 277.25/142.77 = 1.942 kN/mm, and with σ_1,w = q/(√2 a) =
// 228.9 N/mm² against f_1w,d = 360/(0.8·1.25) = 360 N/mm², U = 0.636. The tension zone takes N_b,t
// over the column flange's length of its three rows together, where the yield lines meet the welds
// (Table 6.4: 2m + 0.625e + 0.5p for row 1, p for rows 2 and 3; the rolled HE 300 B gives 374.2 mm
// so) with the welded column's m = (w - t_w)/2 - 0.8 √2 a_c = 47 - 6.79 = 40.21 mm (Figure 6.8),
// e = (300 - 105)/2 = 97.5 mm, p = 105 mm: 80.42 + 60.94 + 52.5 + 210 = 403.9 mm in both
// combinations, so Lk 2's 324.80 kN is its largest, 324.80/403.9 = 0.804 kN/mm, σ_1,w = 94.8 N/mm²,
// U = 0.263.
TEST_F(Whole_List, WeldedColumnProvesItsNeckWeldsBesideIt)
{
    Choose_Row(10049);
    record.connection_type = 0;
    Init_Profile(&record.column);
    record.column.Kind = 0;
    record.column.Shape_Type = 5;
    record.column.H = 300, record.column.B_FO = record.column.B_FU = 300, record.column.T_W = 11;
    record.column.T_FO = record.column.T_FU = 19;
    record.column.Rolled = 0;
    record.column.A_O = record.column.A_U = 6;
    record.column.Material.Grade_Index = 0;
    Init_Load_Cases(&record.loads, 2, LOAD_KIND_PLANE);
    const double values[2][3] = {{-20e3, 85e6, 95e3}, {-100e3, 80e6, 25e3}};
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 3; ++k) record.loads.plane_cases[i].values[k] = values[i][k];
    List_Capture list;
    Calc_TypV_IM_Connection(&record, list.file);
    const std::string text = Convert_CP850_To_UTF8(list.Text());
    const size_t column = text.find(" Stütze: "), loads = text.find("Schnittgrößen im Anschnitt der Verbindung");
    ASSERT_NE(column, std::string::npos) << text.substr(0, 4000);
    const std::string head = text.substr(column, loads - column);
    EXPECT_EQ(head.find("nicht nachgewiesen"), std::string::npos) << head;
    EXPECT_NE(head.find(" Halsnähte der Stütze: je Flansch zwei Kehlnähte a = 6.0 mm, nachgewiesen nach EN 1993-1-8 4.5.3.2\n"),
              std::string::npos)
        << head;
    EXPECT_NE(head.find("  ╬tDruckzone: ╬tb = t╬\\fb╬r + 2╬/.╬r2╬/1/2╬r╬/.╬ra╬\\p╬r + 5╬/.╬rt╬\\fc╬r + s╬\\p╬r = 10.7 + "
                        "2╬/.╬r2╬/1/2╬r╬/.╬r5.0 + 5╬/.╬r19.0 + 22.93 = 142.8 mm\n"
                        "  ╬t ╬tq = F╬\\c,Ed╬r/b = 277.25 kN / 142.8 mm = 1.942 kN/mm  (Lk 1)\n"),
              std::string::npos)
        << head;
    EXPECT_NE(head.find("= q/(2╬/1/2╬r╬/.╬ra) = 228.9 N/mm²:  U = ╠╬\\1,w,Ed╬r/f╬\\1w,d╬r = 0.636"), std::string::npos) << head;
    EXPECT_NE(head.find("  ╬tZugzone: ╬tb = l╬\\eff╬r der Zugreihen zusammen (Gk 4) = 403.9 mm\n"
                        "  ╬t ╬tq = F╬\\t,Ed╬r/b = 324.80 kN / 403.9 mm = 0.804 kN/mm  (Lk 2)\n"),
              std::string::npos)
        << head;
    EXPECT_NE(head.find("= q/(2╬/1/2╬r╬/.╬ra) = 94.8 N/mm²:  U = ╠╬\\1,w,Ed╬r/f╬\\1w,d╬r = 0.263"), std::string::npos) << head;
    // A rolled column has no neck welds: no such line.
    Set_Profile_By_Name(&record.column, "HE300B");
    List_Capture rolled;
    Calc_TypV_IM_Connection(&record, rolled.file);
    EXPECT_EQ(Convert_CP850_To_UTF8(rolled.Text()).find("Halsnähte"), std::string::npos);
}

// Sample 2 with every load of its combinations times a factor: the M-N-V interaction of its
// governing combination, U = 1/α of the solver's load factor α, grows in proportion to the loads
// (0.645 as the sample stands). Times 1.5515 it lies between 1.0007 and 1.001 (0.6451 x 1.5515):
// it fails with the figure 1.001. Times 1.5505 it is 1.5505/1.5515 of that, 1.0002, an excess that
// three decimals would print 1.000: it fails, and the line shows its digits beside the 1.001 it is
// judged by. Times 1.5, 0.968, it holds.
TEST_F(Whole_List, AnInteractionAHairAboveOneFailsItsLine)
{
    const struct {
        double factor;
        const char *line;
    } cases[] = {{1.5515, "U╬\\MNV╬r = 1.001  >  1  ╬{C 1 230 0 0}╬Hnicht ok !!"},
                 {1.5505, "U╬\\MNV╬r = 1.0002 (als kleinste Zahl über 1: 1.001)  >  1  ╬{C 1 230 0 0}╬Hnicht ok !!"},
                 {1.5, "U╬\\MNV╬r = 0.968  <  1  ╬{C 1 40 140 255}╬Hok"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.factor);
        Free_TypV_IM_Record(&record);
        Init_TypV_IM_Record(&record);
        FILE *in = File_With(Read_File(PROJECT_DATA_DIR "/sample/TV01_02.INP"));
        ASSERT_EQ(Read_TypV_IM_Input(in, &record), 0);
        std::fclose(in);
        for (int i = 0; i < record.loads.count; ++i)
            for (double &v : Get_Active_Load_Cases(&record.loads)[i].values) v *= c.factor;
        List_Capture list;
        Calc_TypV_IM_Connection(&record, list.file);
        const std::string text = Convert_CP850_To_UTF8(list.Text());
        EXPECT_NE(text.find(c.line), std::string::npos) << text.substr(0, 6000);
    }
}
