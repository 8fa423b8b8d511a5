// The print-control dialog and the comment sheet on a scripted 800 x 600 screen: the dialog sits
// at the screen centre, 370 x 585 pixels, from (215, 8); its items' area from (225, 50).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "frame/print_control.h"
#include "frame/sheet_widgets.h"
#include "frame/user_comment.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "gui/script_fixture.h"
#include "gui/zeb.h"
#include "support/golden.h"
#include "text/cp850.h"
#include "widgets/view_area.h"

namespace {

class Print_Control_Dialog : public Scripted {
protected:
    void Start(const std::string& script)
    {
        setenv("EXEC", PROJECT_DATA_DIR "/exec", 1);
        Init_RFont();
        Reset_Screen(800, 600);
        Reset_Prop_Sheets();
        Use(script);
    }
    void TearDown() override
    {
        Reset_Prop_Sheets();
        unsetenv("EXEC");
        Scripted::TearDown();
    }
};

}  // namespace

// A field's text replaced: the caret to its end, the old text rubbed out, the new typed, Enter.
std::string Replace_With(const std::string& text)
{
    std::string keys = "key End\n";
    for (int i = 0; i < 8; ++i) keys += "key BS\n";
    return keys + "type \"" + text + "\"\nkey Enter\n";
}

// The record's text block as the position file holds it.
std::string Print_Control_Text(Print_Control_Record* record)
{
    char* text = nullptr;
    size_t size = 0;
    FILE* file = open_memstream(&text, &size);
    Write_Print_Control(file, record);
    std::fclose(file);
    const std::string written(text, size);
    std::free(text);
    return written;
}

// Screen points of the dialog's items (area point + (225, 45)).
const std::string Ok = "click 559 573\n", Cancel = "click 243 573\n";

// The defaults as the dialog shows them (looked at by a person): the two bands, the remarks
// button with "(0 Zeilen)", the scale field beside "Grafik", the result modes with the three
// detail choices under "tabellarisch", the tolerance in per cent. A click on "Zwischenergebnisse"
// and on "ausführlich", then OK: both reach the record; the detail choice stays the governing
// combination.
TEST_F(Print_Control_Dialog, ChangesReachTheRecord)
{
    Start("screenshot print_control_defaults\nclick 266 453\nclick 266 283\nscreenshot print_control_detailed\n" + Ok);
    Print_Control_Record record{};
    Init_Print_Control(&record);
    EXPECT_EQ(Edit_Print_Control(&record), 0);
    EXPECT_EQ(record.intermediate_results, 0);
    EXPECT_EQ(record.result_mode, 2);
    EXPECT_EQ(record.detail, 1);
    EXPECT_EQ(record.design_values, 1);
    EXPECT_TRUE(Matches_Golden_File(Tmp_Dir() + "/print_control_defaults.png", "print_control_defaults"));
    EXPECT_TRUE(Matches_Golden_File(Tmp_Dir() + "/print_control_detailed.png", "print_control_detailed"));
    Free_Print_Control(&record);
}

// "Lastkombination detailliert: Nr." with the number 3 stores detail -3; a tolerance of 12 % is
// refused with a message naming its range (0 to 10 %) and the tolerance stays 0.
TEST_F(Print_Control_Dialog, CombinationNumberAndTolerance)
{
    Start("click 286 373\nclick 500 373\n" + Replace_With("3") + "click 440 525\n" + Replace_With("12") +
          "answer ok\nscreenshot print_control_number\n" + Ok);
    Print_Control_Record record{};
    Init_Print_Control(&record);
    Edit_Print_Control(&record);
    EXPECT_EQ(record.detail, -3);
    EXPECT_DOUBLE_EQ(record.tolerance, 0.0);
    EXPECT_TRUE(Matches_Golden_File(Tmp_Dir() + "/print_control_number.png", "print_control_number"));
    Free_Print_Control(&record);
}

// The combination's number is a whole number: 2,5 is refused where it is typed with the field's
// range, whole numbers from 1 (the box looked at), and the field keeps its number and goes on being
// edited; 4 typed after the message is taken and stored (detail -4), never 2,5 shown as 2.
TEST_F(Print_Control_Dialog, CombinationNumberIsAWholeNumber)
{
    Start("click 286 373\nclick 500 373\n" + Replace_With("2,5") + "screenshot detail_number_fraction\nkey Esc\n" +
          "type \"4\"\nkey Enter\nkey Esc\n" + Ok);
    testing::internal::CaptureStderr();
    Print_Control_Record record{};
    Init_Print_Control(&record);
    Set_Print_Control_Combination_Count(-1);
    Edit_Print_Control(&record);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(record.detail, -4);
    EXPECT_NE(err.find("[Meldung] Eingabefehler\n  Der Wert 2,5 ist keine ganze Zahl.\n  Zulässig: ganze Zahlen ab 1\n"
                       "  Der bisherige Wert bleibt erhalten.\n"),
              std::string::npos)
        << err;
    EXPECT_TRUE(Matches_Golden_File(Tmp_Dir() + "/detail_number_fraction.png", "detail_number_fraction"));
    Free_Print_Control(&record);
}

// A scale typed beside "Grafik" reads "im Maßstab  1 :" as soon as the field is left for the next
// one, while the tolerance is edited (looked at in scale_typed): "1 :" stands at x 396 … 414 of the
// row of "Grafik" (baseline 119), where "im Maßstab:" of the automatic scale leaves it empty.
TEST_F(Print_Control_Dialog, ScaleTypedReadsOneToAtOnce)
{
    Start("click 440 119\n" + Replace_With("20") + "screenshot scale_typed\nkey Esc\n" + Ok);
    Print_Control_Record record{};
    Init_Print_Control(&record);
    Edit_Print_Control(&record);
    EXPECT_DOUBLE_EQ(record.scale, 20.0);
    const std::string shot = Tmp_Dir() + "/scale_typed.png";
    EXPECT_GT(Dark_Pixels(shot, 396, 106, 414, 122), 0);
    EXPECT_TRUE(Matches_Golden_File(shot, "scale_typed"));
    Free_Print_Control(&record);
}

// A number of the detailed combination that the loads left behind (5, where the list now has one
// combination) and that the engineer picks again ("Lastkombination detailliert: Nr." clicked, at
// area point (75, 328), its number still 5) is none of the list's when the dialog ends: a box says so
// in the dialog's words, and the governing combination is printed in detail instead, never none
// without a word. The record's own number, shown as the dialog opened and left so, is
// the record's and stays, as it does where the count is not known (a position for its resistances
// only): the dialog writes nothing the engineer did not pick. The box looked at.
TEST_F(Print_Control_Dialog, NumberLeftBehindIsToldWhenTheDialogEnds)
{
    Start(Ok + "click 290 369\n" + Ok + "screenshot detail_number_left\nkey Esc\n" + Ok);
    testing::internal::CaptureStderr();
    Print_Control_Record record{};
    Init_Print_Control(&record);
    record.detail = -5;
    Set_Print_Control_Combination_Count(1);
    Edit_Print_Control(&record);
    EXPECT_EQ(record.detail, -5);
    const std::string kept = testing::internal::GetCapturedStderr();
    testing::internal::CaptureStderr();
    record.detail = 1;
    Edit_Print_Control(&record);
    EXPECT_EQ(record.detail, 1);
    record.detail = -5;
    Set_Print_Control_Combination_Count(-1);
    Edit_Print_Control(&record);
    EXPECT_EQ(record.detail, -5);
    const std::string err = testing::internal::GetCapturedStderr();
    const std::string told = "[Meldung] Ausdrucksteuerung\n  Lastkombination detailliert: Nr. 5; die Position hat 1 "
                             "Lastkombination.\n  Detailliert ausgegeben wird nun die maßgebende Lastkombination.\n";
    EXPECT_EQ(kept.find("Ausdrucksteuerung"), std::string::npos) << kept;
    EXPECT_NE(err.find(told), std::string::npos) << err;
    EXPECT_EQ(err.find(told), err.rfind(told)) << err;
    EXPECT_TRUE(Matches_Golden_File(Tmp_Dir() + "/detail_number_left.png", "detail_number_left"));
    Free_Print_Control(&record);
}

// The cancel button and Esc leave the record as it stood when the dialog opened, whatever was
// clicked or typed in it: a switch ("Grafik"), a result mode ("minimal"), the tolerance typed and
// confirmed with Enter or Tab, or left in its field for the click on cancel, a detailed
// combination's number, the remarks confirmed in their comment sheet; the record is written as
// before. OK takes the same edits.
TEST_F(Print_Control_Dialog, CancelLeavesTheRecordAsItWas)
{
    const std::string Esc = "key Esc\n";
    const std::string typed_2 = "click 440 525\nkey End\nkey BS\nkey BS\nkey BS\nkey BS\ntype \"2\"\n";
    const std::string remarks = "click 266 92\nclick 120 200\ntype \"Neue Zeile\"\nclick 694 167\n";
    const struct {
        const char* name;
        std::string edit, cancel, ok;   // the edit; how the dialog is left without and with OK
    } cases[] = {
        {"Grafik", "click 266 115\n", Cancel, Ok},
        {"minimal", "click 266 319\n", Cancel, Ok},
        {"minimal, Esc", "click 266 319\n", Esc, Ok},
        {"tolerance Enter", typed_2 + "key Enter\n", Cancel, Ok},
        {"tolerance Enter, Esc", typed_2 + "key Enter\n", Esc, Ok},
        {"tolerance Tab", typed_2 + "key Tab\n", Cancel, Ok},
        {"tolerance Tab, Esc", typed_2 + "key Tab\n", Esc, Ok},
        {"tolerance in its field, Esc", typed_2, Esc + Esc, Ok},
        {"tolerance in its field", typed_2, Cancel, Ok},
        {"combination number", "click 286 373\nclick 500 373\n" + Replace_With("3"), Cancel, Ok},
        {"remarks", remarks, Cancel, Ok},
    };
    for (const auto& c : cases) {
        for (const bool ok : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (ok ? ", OK" : ", cancelled"));
            Start(c.edit + (ok ? c.ok : c.cancel));
            Print_Control_Record record{};
            Init_Print_Control(&record);
            record.tolerance = 1.0;
            record.remarks = strdup("Vorbemerkung\n");
            Print_Control_Record before{};
            Copy_Print_Control(&record, &before);
            Set_Print_Control_Combination_Count(5);
            testing::internal::CaptureStderr();
            EXPECT_EQ(Edit_Print_Control(&record), 0);
            testing::internal::GetCapturedStderr();
            Set_Print_Control_Combination_Count(-1);
            const std::string written = Print_Control_Text(&record);
            EXPECT_EQ(written == Print_Control_Text(&before), !ok) << written;
            Free_Print_Control(&before);
            Free_Print_Control(&record);
        }
    }
}

// The remarks: the button opens the comment sheet (641 x 400 at the screen centre, its text from
// (90, 194)); two lines typed and confirmed with one click become the remarks, the dialog then
// counts their lines. The sheet looked at by a person: picture, the three lines of its prompt, the
// buttons cancel, help and confirm, the editor with the typed text and umlauts.
TEST_F(Print_Control_Dialog, RemarksThroughTheCommentSheet)
{
    Start("click 266 92\nclick 120 200\ntype \"Prüfstatik Halle 3\"\nkey Enter\ntype \"Anschlüsse der Rahmenecken\"\n"
          "screenshot user_comment_sheet\nclick 694 167\nscreenshot print_control_remarks\n" + Ok);
    Print_Control_Record record{};
    Init_Print_Control(&record);
    Edit_Print_Control(&record);
    ASSERT_NE(record.remarks, nullptr);
    const std::string remarks = record.remarks;
    EXPECT_NE(remarks.find("Prüfstatik Halle 3\nAnschlüsse der Rahmenecken"), std::string::npos) << remarks;
    EXPECT_TRUE(Matches_Golden_File(Tmp_Dir() + "/user_comment_sheet.png", "user_comment_sheet"));
    EXPECT_TRUE(Matches_Golden_File(Tmp_Dir() + "/print_control_remarks.png", "print_control_remarks"));
    Free_Print_Control(&record);
}

// Cancelling the sheet returns the text that was passed in; confirming returns a new copy even
// when nothing was edited.
TEST_F(Print_Control_Dialog, CommentSheetCancelConfirmAndShortRemarks)
{
    Start("click 614 167\nclick 694 167\n");
    char* text = static_cast<char*>(std::malloc(20));
    std::strcpy(text, "Vorbemerkung");
    char* same = Edit_User_Comment(text, "Vorbemerkungen");
    EXPECT_EQ(same, text);
    char* copy = Edit_User_Comment(text, "Vorbemerkungen");   // frees text
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy, "Vorbemerkung");
    std::free(copy);
}

// The comment sheet asks in the polite form, as every text of the program addresses the engineer:
// "Geben Sie hier Ihre Anmerkungen ein." (the sheet as drawn is looked at in user_comment_prompt).
TEST_F(Print_Control_Dialog, CommentSheetAsksPolitely)
{
    Start("screenshot user_comment_prompt\nclick 614 167\n");
    std::vector<std::string> trace;
    Set_Px_Trace(&trace);
    char* text = Edit_User_Comment(nullptr, "Vorbemerkungen");
    Set_Px_Trace(nullptr);
    EXPECT_EQ(text, nullptr);   // cancelled: the text passed in
    std::string drawn;
    for (const std::string& call : trace) drawn += call + "\n";
    EXPECT_NE(drawn.find("\"Geben Sie hier Ihre Anmerkungen ein.\""), std::string::npos) << drawn.substr(0, 2000);
    EXPECT_EQ(drawn.find("ihre Anmerkungen"), std::string::npos);
}

// The lines the comment sheet's editor draws (in the list font) while it runs on a copy of text,
// each once; the text it returns in *result.
std::set<std::string> Comment_Lines_Shown(const std::string& text, std::string* result)
{
    std::vector<std::string> trace;
    Set_Px_Trace(&trace);
    char* edited = Edit_User_Comment(strdup(text.c_str()), "Vorbemerkungen");
    Set_Px_Trace(nullptr);
    *result = edited;
    std::free(edited);
    std::set<std::string> lines;
    const std::string font = " f" + std::to_string(COMMENT_LIST_FONT);
    for (const std::string& call : trace) {
        const size_t open = call.find('"'), close = call.rfind('"');
        if (call.rfind("pxText ", 0) == 0 && call.size() > font.size() &&
            call.compare(call.size() - font.size(), font.size(), font) == 0 && close > open)
            lines.insert(call.substr(open + 1, close - open - 1));
    }
    return lines;
}

// A remark read from a file with an ESC in its first line, which fits the list's 600 px with the ESC
// as the sheet font draws it but not with its stand-in "<U+001B>", as the list prints it: the sheet
// shows the stand-in, no control character, and breaks the line where the list does. It shows the
// three lines the print settings count and the list prints, not two. Confirmed unchanged (the second
// opening), the remark keeps its ESC: only the engineer changes it.
TEST_F(Print_Control_Dialog, CommentSheetShowsControlCharactersAsTheListPrintsThem)
{
    const std::string first =
        "Die Stirnplatten der Riegel werden mit Schrauben M20 10.9 an die\x1bStützenflansche angeschlossen";
    const std::string remark = first + "\nZweite Zeile\n";
    Start("click 614 167\nclick 694 167\n");
    const auto width = [](const std::string& text) {
        int box[4];
        pxQTxX(text.c_str(), static_cast<int>(text.size()), box);
        return box[1] - box[0];
    };
    Pop_RFont(COMMENT_LIST_FONT);
    ASSERT_LE(width(first), COMMENT_WRAP_WIDTH);
    ASSERT_GT(width(Make_Text_Visible(first)), COMMENT_WRAP_WIDTH);
    Push_RFont();
    EXPECT_EQ(Count_OLI_Comment_Lines(remark.c_str()), 3);
    std::string result;
    const std::set<std::string> shown = Comment_Lines_Shown(remark, &result);
    EXPECT_EQ(shown.size(), 3u);
    std::string all;
    for (const std::string& line : shown) all += line + "|";
    EXPECT_NE(all.find("an die<U+001B>"), std::string::npos) << all;
    EXPECT_EQ(all.find('\x1b'), std::string::npos) << all;
    EXPECT_NE(all.find("|Zweite Zeile|"), std::string::npos) << all;
    Comment_Lines_Shown(remark, &result);
    EXPECT_EQ(result, remark);
}

// A remark read from a file with a tab in it, the sheet showing it as "<U+0009>": the engineer types
// in front of its first line and confirms. What was not edited is kept as it was read: the tab stays
// a tab, not the eight characters of its stand-in.
TEST_F(Print_Control_Dialog, EditedRemarkKeepsTheTabItDidNotEdit)
{
    Start("click 120 200\nkey Home\ntype \"Neu: \"\nclick 694 167\n");
    std::string result;
    Comment_Lines_Shown("Position\t12\nZweite Zeile\n", &result);
    EXPECT_EQ(result, "Neu: Position\t12\nZweite Zeile\n");
}

// "Nei" and the final line feed are four characters: no remarks.
TEST_F(Print_Control_Dialog, RemarksOfFourCharactersAreRemoved)
{
    std::string keys;
    for (int i = 0; i < 16; ++i) keys += "key Del\n";
    Start("click 266 92\nclick 110 194\nkey Ctrl+Home\n" + keys + "type \"Nei\"\nclick 694 167\nclick 694 167\n" + Ok);
    Print_Control_Record record{};
    Init_Print_Control(&record);
    record.remarks = static_cast<char*>(std::malloc(20));
    std::strcpy(record.remarks, "Vorbemerkung\n");   // the editor keeps a text's final line feed
    Edit_Print_Control(&record);
    EXPECT_EQ(record.remarks, nullptr) << record.remarks;
    Free_Print_Control(&record);
}

// The count of the remarks' lines beside "Vorbemerkungen" says one line in the singular: none
// "(0 Zeilen)", one "(1 Zeile)", two "(2 Zeilen)" (each line ends with its line feed).
TEST_F(Print_Control_Dialog, RemarksLinesAreCountedInWords)
{
    Start("");
    Define_Prop_Sheet(100, 100, 400, 300, 1, 1, "Seite", 4, 1);
    const int area = Create_View_Area(100, 120, 400, 300, 0, 0);
    const struct {
        const char *remarks, *shown;
    } cases[] = {{nullptr, "(0 Zeilen)"}, {"Vorbemerkung zur Position\n", "(1 Zeile)"},
                 {"Prüfstatik Halle 3\nAnschlüsse der Rahmenecken\n", "(2 Zeilen)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        Print_Control_Record record{};
        Init_Print_Control(&record);
        if (c.remarks) record.remarks = strdup(c.remarks);
        Prepare_Print_Control_Remarks(&record);
        Clear_View_Area(area);
        Add_Print_Control_Items(&record, area);
        int found = 0;
        for (const View_Area_Item_Record* i = Get_View_Area_Record(area)->first_item; i; i = i->next)
            if (i->type == VIEW_ITEM_TEXT && i->text && std::strncmp(i->text, "(", 1) == 0 &&
                std::strstr(i->text, "Zeile")) {
                EXPECT_STREQ(i->text, c.shown);
                ++found;
            }
        EXPECT_EQ(found, 1);
        Free_Print_Control(&record);
    }
    Delete_View_Area(area);
    Undefine_Prop_Sheet();
}

// The drawings' scale beside "Grafik": 0 leaves it to the program, which the dialog says in words,
// "im Maßstab:" and the field "automatisch", in place of "1 : 0.0"; a scale given reads "im Maßstab
// 1 :" and its number.
TEST_F(Print_Control_Dialog, ScaleTheProgramChoosesIsSaidInWords)
{
    Start("");
    Define_Prop_Sheet(100, 100, 400, 300, 1, 1, "Seite", 4, 1);
    const int area = Create_View_Area(100, 120, 400, 300, 0, 0);
    const struct {
        double scale;
        const char *label, *field;
    } cases[] = {{0.0, "im Maßstab:", "automatisch"}, {50.0, "im Maßstab  1 :", " 50.0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        Print_Control_Record record{};
        Init_Print_Control(&record);
        record.scale = c.scale;
        Clear_View_Area(area);
        Add_Print_Control_Items(&record, area);
        std::string label, field;
        for (const View_Area_Item_Record* i = Get_View_Area_Record(area)->first_item; i; i = i->next) {
            if (i->y1 != 69) continue;
            if (i->type == VIEW_ITEM_TEXT && i->x1 == 95) label = i->text;
            if (i->type == VIEW_ITEM_FLOAT_EDIT) {
                char shown[64];
                Format_View_Item_Number(i, shown, sizeof shown);
                field = shown;
            }
        }
        EXPECT_EQ(label, c.label);
        EXPECT_EQ(field, c.field);
        Free_Print_Control(&record);
    }
    Delete_View_Area(area);
    Undefine_Prop_Sheet();
}

// Two action buttons on one page with their own ints: a click on the second sets only the second
// int, and only when the page is built again; a page not built again leaves the int as it was.
TEST_F(Print_Control_Dialog, ActionButtonsAreToldApartByTheirInts)
{
    Start("click 130 150\n");
    int first = 0, second = 0;
    Define_Prop_Sheet(100, 100, 400, 300, 1, 1, "Seite", 4, 1);
    Add_Escape_Area_to_PS(100, 120, 400, 300, 1, 1);
    const int area = Create_View_Area(100, 120, 400, 300, 0, 0);
    Activate_Prop_Sheet();
    const auto build = [&] {
        Clear_View_Area(area);
        Add_Action_Button(area, 40, 10, &first, "erste", 0);
        Add_Action_Button(area, 40, 30, &second, "zweite", 0);
        Update_View_Area(area);
    };
    build();
    ASSERT_EQ(Edit_Prop_Sheet(), 1);     // the click on the second button's picture (area 30, 30)
    EXPECT_EQ(Handle_View_Area_Event(area), 1);
    EXPECT_EQ(second, 0);                 // not before the page is built again
    build();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    second = 0;
    build();                              // the click is served once
    EXPECT_EQ(second, 0);
    Delete_View_Area(area);
    Undefine_Prop_Sheet();
}
