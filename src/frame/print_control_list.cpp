// List writer of the print control: the remarks paragraph at the head of a list.
#include "frame/print_control_list.h"

#include "base/oli.h"
#include "frame/user_comment.h"
#include "gui/zeb.h"

int Print_OLI_Remarks(FILE *file, const char *text)
{
    if (!file || !text || !*text) return 0;
    Printf_OLI(file, "\xCEHVorbemerkungen\n");
    // Measured in the list font, as the print settings count the lines.
    Pop_RFont(COMMENT_LIST_FONT);
    Wrap_OLI_Comment_Text(file, text);
    Push_RFont();
    Add_OLI_Para_Space(0.3);
    return 0;
}
