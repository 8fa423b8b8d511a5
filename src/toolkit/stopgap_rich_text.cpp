// Rich-text writer state of the toolkit. The view areas that would receive the text items are
// part of the interactive sheet, which this program does not open yet: until an area is made
// the output area, a label adds nothing, as with no output area at all.
#include "toolkit/rich_text.h"

int Output_View_Area = -1;
int Text_Font_Flags = 0x1000;
int Text_Colour = 0;
int Back_Colour = 0;

int Get_Output_View_Area(void) { return Output_View_Area; }
void Set_Text_Font_Flags(int flags) { Text_Font_Flags = flags; }
int Get_Text_Font_Flags(void) { return Text_Font_Flags; }
void Set_Text_Colour(int colour) { Text_Colour = colour; }
int Get_Text_Colour(void) { return Text_Colour; }
void Set_Back_Colour(int colour) { Back_Colour = colour; }
int Get_Back_Colour(void) { return Back_Colour; }

void Add_Rich_Text_to_View_Area(int x, int y, const char *text)
{
    (void)x;
    (void)y;
    (void)text;
}
