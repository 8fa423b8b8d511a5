// List writer of the print control: the remarks paragraph at the head of a list.
#include "frame/print_control_list.h"

#include "base/oli.h"
#include "frame/user_comment.h"

int Print_OLI_Remarks(FILE *file, const char *text)
{
    if (!file || !text || !*text) return 0;
    Printf_OLI(file, "\xCEHVorbemerkungen\n");
    Wrap_OLI_Comment_Text(file, text);
    Add_OLI_Para_Space(0.3);
    return 0;
}
