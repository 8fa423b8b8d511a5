// The modal question and information box, a one-page wizard of the dialog toolkit whose page is
// drawn by the caller's callback.
#include "app/question_dialog.h"

#include "toolkit/wizard.h"
#include "gui/event_source.h"

#include <cstdio>
#include <optional>
#include <string>

namespace {

constexpr int TEXT_LEFT = 15, TEXT_TOP = 20;

struct Question_Call {
    Question_Draw_Fct draw;
    void* data;
    void* request;
};
// The box being shown; a callback that opens another box saves and restores it around it.
Question_Call Current = {};

void Draw_Question_Page(int area, int)
{
    int y = TEXT_TOP;
    if (Current.draw != nullptr) Current.draw(area, TEXT_LEFT, &y, Current.data, Current.request);
}

} // namespace

int Show_Question_Dialog(int kind, int width, int height, void* data, void* request, Question_Draw_Fct draw)
{
    // Without a screen nobody could press a button (a close would end the program): the box takes
    // a scripted answer or its default button, as the message boxes do.
    if (!Current_Event_Source().has_screen()) {
        const std::optional<std::string> answer = Current_Event_Source().take_answer();
        if (answer) return *answer == "ok" || *answer == "yes" ? 1 : 0;
        return kind == QUESTION_KIND_CANCEL ? 0 : 1;
    }
    const Question_Call outer = Current;
    Current = {draw, data, request};
    Wizard_Sheet_Desc desc;
    Init_Wizard_Sheet_Desc(&desc);
    // The toolkit's kinds: 3 one button that closes with OK, 0 cancel and OK with the cursor on
    // cancel, 5 the same with the cursor on OK.
    desc.kind = kind < 0 ? 3 : kind == QUESTION_KIND_OK ? 5 : 0;
    std::snprintf(desc.title, sizeof desc.title, "%s", kind < 0 ? "Info" : "Nachfrage");
    desc.width = width;
    desc.height = height;
    Wizard_Page_Record page;
    Init_Wizard_Pages(1, &page);
    page.v_slider = kind < 0 ? 1 : 0;   // only the information box lists a file of any length
    page.draw = Draw_Question_Page;
    const int ok = Run_Wizard_Sheet(&desc, 1, &page);
    Current = outer;
    return ok;
}
