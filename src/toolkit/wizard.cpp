// The wizard runners: the sheet's frame by kind, tabs and register, one view area with an escape
// area, a hover registration and a sheet table per page, the buttons and the status line; the
// editing loop with its page changes, checks and requests; and the finish that hands the level's
// values back. Run_Simple_Wizard is the fixed-frame variant without a description.
#include "toolkit/wizard.h"
#include "toolkit/hover.h"
#include "toolkit/labels.h"
#include "toolkit/text_fields.h"
#include "gui/mouse_keys.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "widgets/screen_transform.h"
#include "widgets/sheet_table.h"
#include "widgets/view_area.h"

#include <algorithm>
#include <cstring>

namespace {

// Runs paged dialogs to their end: it computes a frame, defines the sheet, creates the pages
// switched off, then repeatedly draws the current page, waits for a result and acts on it.
// Wizard_Frame carries geometry and button handles, while the pushed Wizard_Level carries the
// current page and the handles of each page. The level must be pushed before tabs and pages are
// added, and values are written back before the areas are deleted and the level popped. Sheet
// centres and the last page of the simple wizard stay in file-level variables between runs.
const int Direct_Drawing = 0;
const int Table_Row_Height = 20;
const int Caption_Font = 0x1000, Small_Caption_Font = 0x1002;
const int Status_Alignment = 0xD1;
const int Transparent_Grey = 192;
const int Picture_Mode = 201;
const char *const Weiter_Text = "Weiter      ";
const int Weiter_W = 100, Weiter_H = 21;
// (100 + 7) / 8 = 13 bytes: the bits of one 100-pixel row rounded up to whole bytes.
const unsigned char Blank_Row[(Weiter_W + 7) / 8] = {};
// The library's buttons wear a picture; "Weiter" is written on a blank one and taken as its face.
const Face_Raster_Record Weiter_Face = {Weiter_W, Weiter_H, 0, Blank_Row};

// While set is 0 no place is remembered, and the next run takes the middle of the screen.
struct Centre_Record {
    int x, y, set;
};
// The two kinds of wizard remember their places separately, so moving one does not shift the
// other.
Centre_Record Sheet_Centre = {0, 0, 0};
Centre_Record Simple_Centre = {0, 0, 0};
// Shared by all simple wizards whatever their page count, so each run clamps it to its own range.
int Simple_Last_Page = 0;

// The frame of the sheet being run. Coordinates are those of the definition; the library moves
// every element with the sheet, and ox, oy follow the sheet for the hover registrations.
struct Wizard_Frame {
    // Set by Run_Simple_Wizard alone: hidden pages then get tabs too, and closing leaves the
    // request flags as they are.
    bool simple;
    int x0, y0, x1, y1;
    // dx and dy are the sheet's offset from its defined place; Follow_Sheet derives ox = x0 + dx
    // and oy = y0 + dy from them.
    int ox, oy, dx, dy;
    int centre_x, centre_y;       // the remembered centre the sheet was placed on
    int rx1, ry1, rx2, ry2;       // page region
    int tx1, ty1, tx2, tab_h;     // tab row (tabs tab_h high)
    int tab_w;
    int page_w;                   // the page width W the tabs share
    bool auto_tab;
    int cancel, ok, weiter, help, default_button;  // handles, 0 none
    int weiter_x, weiter_y;
    int help_x;
    int status_x1, status_x2, status_y1;
    bool full_screen;
    // The drawing mode found at the start. The loops draw with Direct_Drawing and return to this
    // mode before they wait for input.
    int buffer_mode;
};

bool Is_Visible(const Wizard_Page_Record &p) { return p.kind != WIZARD_PAGE_HIDDEN; }

int Count_Visible(int n, const Wizard_Page_Record *pages)
{
    int v = 0;
    for (int i = 0; i < n; ++i)
        v += Is_Visible(pages[i]);
    return v;
}

// ---- frame ----------------------------------------------------------------------------------------

void Centre_Sheet(Wizard_Frame &f, Centre_Record &centre, int w, int h)
{
    if (!centre.set)
        centre = {NPIXEL_X / 2, NPIXEL_Y / 2, 1};
    // A width of 400 round centre 500 gives x0 = 300 and x1 = 699, both ends included. The check
    // that follows may change the corners.
    f.x0 = centre.x - w / 2;
    f.y0 = centre.y - h / 2;
    f.x1 = f.x0 + w - 1;
    f.y1 = f.y0 + h - 1;
    Check_Prop_Sheet_Frames(&f.x0, &f.y0, &f.x1, &f.y1);
    // The wished centre is kept, not the middle of the checked corners, so a correction at the
    // screen edge does not creep into the remembered place.
    f.centre_x = centre.x;
    f.centre_y = centre.y;
}

// Works from the page size outwards to the sheet and then back inwards to the page region and tab
// row. Both passes must use the same strips: t at the top, b for the buttons, m as margin and r
// for the tabs.
void Frame_Of_Desc(Wizard_Frame &f, const Wizard_Sheet_Desc &d, int n)
{
    f.full_screen = d.kind == 4 || d.kind == 8;
    const int t = f.full_screen ? 0 : 33;
    const int b = d.kind == 2 || f.full_screen ? 0 : 27;
    int m = 0, h_t = 0, r = 0;
    if (n > 1) {
        m = 10;
        h_t = d.tab_height;
        r = h_t + 10;
        // Without a given tab height the tabs are 30 high, and r is again that height plus 10.
        if (h_t < 1)
            h_t = 30, r = 40;
    }
    // W already includes both margins: a width of 400 with several pages gives 420, and the page
    // region comes out 400 pixels wide. The limit shrinks the page where the screen is too narrow.
    const int W = std::min(d.width, NPIXEL_X - 2 * m - d.frame_left - d.frame_right - 15) + 2 * m;
    f.page_w = W;
    const int H = std::min(d.height, NPIXEL_Y - 2 * m - h_t - t - d.frame_top - d.frame_bottom - b - 30);
    if (f.full_screen) {
        // The remembered centre is for the centred sheets: a full-screen sheet keeps it as it is.
        f.x0 = 2, f.y0 = 2, f.x1 = NPIXEL_X - 10, f.y1 = NPIXEL_Y - 10;
        f.centre_x = Sheet_Centre.x, f.centre_y = Sheet_Centre.y;
    } else {
        Centre_Sheet(f, Sheet_Centre, d.frame_left + W + d.frame_right,
                     H + r + m + t + d.frame_top + d.frame_bottom + b);
    }
    f.rx1 = f.x0 + m + d.frame_left;
    f.rx2 = f.x1 - m - d.frame_right;
    f.ry1 = f.y0 + t + d.frame_top + r + m;
    f.ry2 = f.y1 - m - d.frame_bottom - b;
    f.tx1 = f.x0 + d.frame_left;
    f.tx2 = f.x1 - d.frame_right;
    f.ty1 = f.y0 + d.frame_top + t;
    f.tab_h = h_t;
}

// ---- tabs -----------------------------------------------------------------------------------------

// Automatic tabs share the page width W, also on a full-screen sheet, whose last tab then reaches
// to the end of the tab row.
void Set_Tab_Width(Wizard_Frame &f, int given, int n, const Wizard_Page_Record *pages)
{
    // At least 1, so that a sheet with all pages hidden does not divide by 0. A page width of 420
    // and three visible pages give (420 - 2) / 3 = 139, with one pixel between neighbours.
    const int v = std::max(1, Count_Visible(n, pages));
    f.auto_tab = given < 1;
    f.tab_w = f.auto_tab ? (f.page_w - (v - 1)) / v : given;
}

// The simple wizard gives every page a tab, a hidden one too.
bool Shows_Tab(const Wizard_Frame &f, const Wizard_Page_Record &p) { return f.simple || Is_Visible(p); }

// One member per page (hidden pages an invisible one of width 0); the level keeps the members.
void Add_Tabs(const Wizard_Frame &f, Wizard_Level &level, int bottom)
{
    const int reg = Add_Register_to_PS(f.tx1, f.ty1, f.tx2, bottom, f.tab_h);
    int v = 0;
    for (int i = 0; i < level.count; ++i)
        v += Shows_Tab(f, level.pages[i]);
    level.member.assign(level.count, 0);
    for (int i = 0, j = 0; i < level.count; ++i) {
        // The placeholder keeps member numbers and result codes in step with page indexes, so a
        // tab result can be turned into a page without a lookup.
        if (!Shows_Tab(f, level.pages[i])) {
            level.member[i] = Add_Member_to_Register(reg, f.tx2, f.tx2, 1, WIZARD_RESULT_TAB + i);
            Change_Activity_PS(level.member[i], 0);
            continue;
        }
        // j counts shown tabs only, so a hidden page leaves no gap. A tab width of 139 sets the
        // tabs 140 pixels apart.
        const int x1 = f.tx1 + j * (f.tab_w + 1);
        // The last automatic tab runs to the end of the row and so takes up the remainder of the
        // division.
        const int x2 = f.auto_tab && j == v - 1 ? f.tx2 : x1 + f.tab_w;
        level.member[i] = Add_Member_to_Register(reg, x1, x2, 1, WIZARD_RESULT_TAB + i);
        ++j;
    }
}

void Draw_Caption(const Wizard_Frame &f, const Wizard_Page_Record &p, int j, int colour)
{
    // j is the position among the shown tabs, not the page index. Captions are painted straight
    // onto the screen, so the displacement of the sheet has to be added here.
    const int x = f.tx1 + f.dx + 8 + j * (f.tab_w + 1);
    const int bottom = f.ty1 + f.dy + f.tab_h;
    if (p.small_caption[0] != '\0') {
        Draw_Text_Coloured(x, bottom - 18, p.small_caption, Small_Caption_Font, colour);
        Draw_Text_Coloured(x, bottom - 6, p.caption, Caption_Font, colour);
    } else {
        Draw_Text_Coloured(x, bottom - 10, p.caption, Caption_Font, colour);
    }
}

// The captions of the pages that are not current: with only_disabled those of disabled pages, in
// their disabled colour; otherwise all, each in the colour of its kind.
void Draw_Other_Captions(const Wizard_Frame &f, const Wizard_Level &level, bool only_disabled)
{
    for (int i = 0, j = 0; i < level.count; ++i) {
        const Wizard_Page_Record &p = level.pages[i];
        if (!Shows_Tab(f, p))
            continue;
        const bool disabled = p.kind == WIZARD_PAGE_DISABLED;
        if (i != level.current && (disabled || !only_disabled))
            Draw_Caption(f, p, j, disabled ? p.disabled_colour : p.caption_colour);
        // Counted for a skipped caption as well, otherwise the captions after the current page
        // would slide one tab to the left.
        ++j;
    }
}

// The tab row painted over the drawn sheet (the register draws outlines only, drawn again on it):
// the row in the desktop colour, then the tab picture or the captions.
void Draw_Tab_Row(const Wizard_Frame &f, const Wizard_Level &level, const char *picture)
{
    // No displacement is added here: both runners call this before they read it, while dx and dy
    // are still 0.
    const int y2 = f.ty1 + f.tab_h;
    pxFgc(-1);
    pxRect(f.tx1, f.ty1, f.tx2, y2);
    if (picture != nullptr && picture[0] != '\0') {
        pxDrawTransparentDIB(picture, f.tx1, f.ty1, f.tx2, y2, Picture_Mode, -1, Transparent_Grey, Transparent_Grey,
                             Transparent_Grey);
    } else {
        for (int i = 0, j = 0; i < level.count; ++i)
            if (Shows_Tab(f, level.pages[i]))
                Draw_Caption(f, level.pages[i], j++, level.pages[i].caption_colour);
    }
    // Needs the members made by Add_Tabs, which is why both runners call this function only with
    // more than one page.
    Set_Selected_Register_Member(level.member[level.current]);
}

// ---- pages ----------------------------------------------------------------------------------------

// The page region narrowed by the page's own area where it sets one.
void Area_Rect(const Wizard_Frame &f, const Wizard_Page_Record &p, int *x1, int *y1, int *x2, int *y2)
{
    *x1 = f.rx1, *y1 = f.ry1, *x2 = f.rx2, *y2 = f.ry2;
    // Each axis is narrowed on its own and needs both an offset of at least 0 and a positive size.
    // An offset of 20 with width 100 gives rx1 + 20 to rx1 + 120.
    if (p.area_x >= 0 && p.area_width > 0) {
        *x1 = f.rx1 + p.area_x;
        *x2 = *x1 + p.area_width;
    }
    if (p.area_y >= 0 && p.area_height > 0) {
        *y1 = f.ry1 + p.area_y;
        *y2 = *y1 + p.area_height;
    }
}

// Creates escape area, view area, hover registration and table of one page in this order, since
// the later ones need the handles of the earlier ones. Nothing is drawn yet: the page stays off
// until Fill_Page turns it on.
void Make_Page(Wizard_Frame &f, Wizard_Level &level, int i, bool register_hover)
{
    Wizard_Page_Record &p = level.pages[i];
    int x1, y1, x2, y2;
    Area_Rect(f, p, &x1, &y1, &x2, &y2);
    const int v = p.v_slider ? PS_SLIDER_WIDTH : 0, h = p.h_slider ? PS_SLIDER_WIDTH : 0;
    // The strips of the sliders are left out of the escape area. The result code carries the page
    // index, which the editing loops take out again for Page_Event.
    level.escape[i] = Add_Escape_Area_to_PS(x1, y1, x2 - v, y2 - h, 1, WIZARD_RESULT_AREA + i);
    Set_Escape_Area_to_MouseMoveEvent();
    level.area[i] = Create_View_Area(x1, y1, x2, y2, p.h_slider, p.v_slider);
    // A page without an area is passed over later: hiding, drawing, event handling and deletion
    // all test for a negative handle.
    if (level.area[i] < 0)
        return;
    if (register_hover) {
        // A full table (20 registrations) leaves the page without hovering.
        Register_Hover_Area(level.escape[i], level.area[i], x1 - f.x0, y1 - f.y0, x2 - f.x0, y2 - f.y0, &f.ox, &f.oy);
        // Remembered per page, so that Delete_Pages unregisters exactly as many areas as were
        // registered.
        level.hover[i] = Find_Hover_Registration(level.area[i]) != nullptr;
    }
    level.table_switch[i] = 1;
    // Without a table width the table ends 10 pixels before the right side of the area, and before
    // the vertical slider if there is one.
    const int right = p.table_width >= 1 ? p.table_x + p.table_width : (x2 - x1) - 10 - v;
    level.data[i] = Create_Sheet_Table(level.area[i], p.table_top, p.table_x, right, Table_Row_Height, p.row_size,
                                       p.row_painter);
    // Only the current page's area is on: the others would answer in its place.
    Set_View_Area_Activity(level.area[i], 0);
    Change_Activity_PS(level.escape[i], 0);
}

void Hide_Page(const Wizard_Level &level, int i)
{
    // The index may be out of range, because a full-screen run can begin with a previous page that
    // was never made.
    if (i < 0 || i >= level.count || level.area[i] < 0)
        return;
    Set_View_Area_Activity(level.area[i], 0);
    Change_Activity_PS(level.escape[i], 0);
}

// The remembered scroll offsets are pixels; the area is positioned by fractions of its range.
double Scroll_Fraction(int offset, int extent, int view)
{
    if (offset < 0)
        return -1.0;
    // Offset 150 in an extent of 500 with a view of 200 gives 150 / 300 = 0.5. Contents that fit
    // give 0, which also avoids a division by 0.
    return extent > view ? static_cast<double>(offset) / (extent - view) : 0.0;
}

void Restore_Scroll(Wizard_Page_Record &p, int area)
{
    if (p.scroll_x <= 0 && p.scroll_y <= 0)
        return;
    int ew = 0, eh = 0, vw = 0, vh = 0;
    Get_View_Area_Extent(area, &ew, &eh);
    Get_View_Area_Size(area, &vw, &vh);
    Set_View_Area_Scroll_Fraction(area, Scroll_Fraction(p.scroll_x, ew, vw), Scroll_Fraction(p.scroll_y, eh, vh));
    // The offsets are used up here, so a later redraw does not throw the user back to the old
    // position. Delete_Pages stores new ones for a described wizard.
    p.scroll_x = p.scroll_y = -1;
}

// Rebuilds the contents from nothing on every call, so the draw callback must add everything each
// time. View area and escape area are turned on together at the end, the counterpart of Hide_Page.
void Fill_Page(Wizard_Level &level, int i)
{
    Wizard_Page_Record &p = level.pages[i];
    const int area = level.area[i];
    Clear_View_Area(area);
    Begin_View_Area_Output(area);
    if (p.draw != nullptr)
        p.draw(area, level.data[i]);
    if (level.table_switch[i] && level.data[i] >= 0)
        Add_Sheet_Table_to_View_Area(level.data[i]);
    // Comes after the contents have been added, because the fraction is worked out from the extent
    // of the area.
    Restore_Scroll(p, area);
    Set_View_Area_Activity(area, 1);
    Update_View_Area(area);
    Change_Activity_PS(level.escape[i], 1);
}

// The current page. A described wizard leaves a page without a table slot empty and answers the
// redraw request; the simple wizard knows no requests.
void Draw_Current_Page(Wizard_Level &level, bool described)
{
    const int i = level.current;
    if (i < 0 || i >= level.count || level.area[i] < 0 || level.escape[i] <= 0 || (described && level.data[i] < 0))
        return;
    Fill_Page(level, i);
    if (described && Wizard_Redraw_Request) {
        // Cleared before the second fill, so a request made during that fill stays for the next
        // pass. One repeat per call keeps a page that always asks from looping here.
        Wizard_Redraw_Request = 0;
        Fill_Page(level, i);
    }
}

void Page_Event(const Wizard_Level &level, int i, bool need_table)
{
    // Described wizards demand a table slot here, just as they do for drawing; the simple wizard
    // takes a page without one.
    if (i < 0 || i >= level.count || level.area[i] < 0 || (need_table && level.data[i] < 0))
        return;
    // Without a press the table's handler has followed the hovering pointer until it left: the
    // area's handler would follow it again and swallow the next event, the engineer's next click.
    if (level.data[i] >= 0 && (Handle_Sheet_Table_Event(level.data[i]) || !M_LEFT))
        return;
    Handle_View_Area_Event(level.area[i]);
}

// ---- buttons and status line -----------------------------------------------------------------------

int Add_Weiter_Button(Wizard_Frame &f, int y, int id)
{
    // 50 is half of Weiter_W, which centres the button on the sheet.
    f.weiter_x = (f.x0 + f.x1) / 2 - 50;
    f.weiter_y = y;
    return Add_Single_Button_to_PS(f.weiter_x, y, 1, id, 0, &Weiter_Face, 0);
}

// Paints on the visible sheet and then takes the picture from there, so it runs after
// Activate_Prop_Sheet. It uses the defined position without displacement and therefore has to come
// before the sheet can be moved.
void Paint_Weiter_Button(const Wizard_Frame &f)
{
    if (f.weiter == 0)
        return;
    Pop_RFont(Caption_Font);
    int box[4] = {0, 0, 0, 0};
    pxQTxX(Weiter_Text, -1, box);
    Push_RFont();
    pxFgc(BUTTON_CI);
    // Two pixels on every side are left unpainted, so the border of the button survives.
    pxRect(f.weiter_x + 2, f.weiter_y + 2, f.weiter_x + Weiter_W - 3, f.weiter_y + Weiter_H - 3);
    // The measured width centres the text: 60 pixels in a button of 100 start at offset 20.
    Draw_Text_Coloured(f.weiter_x + (Weiter_W - (box[1] - box[0])) / 2, f.weiter_y + 15, Weiter_Text, Caption_Font,
                       BLACK_CI);
    Reset_Button_Frame(f.weiter);
    Snap_Colored_Layout_of_Single_Button(f.weiter);
}

int Add_Cancel(int x, int y, int id)
{
    const int b = Add_Single_Button_to_PS(x, y, 1, id, 0, SYMBOLIC_BREAK_RASTER, 0);
    Set_Comment_to_Button_PS(b, "abbrechen");
    return b;
}

int Add_Ok(int x, int y, int id)
{
    const int b = Add_Single_Button_to_PS(x, y, 1, id, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Comment_to_Button_PS(b, "bestätigen");
    return b;
}

int Add_Help(int x, int y, const char *topic)
{
    const int b = Add_Help_to_PS(x, y, topic);
    Set_Comment_to_Button_PS(b, "Hilfe");
    return b;
}

void Add_Desc_Buttons(Wizard_Frame &f, const Wizard_Sheet_Desc &d)
{
    const int y = f.y1 - 29, centre = (f.x0 + f.x1) / 2;
    const int ok_x = f.x1 - d.frame_right - 23;
    // The position is computed even when no help button is added, because the status line starts
    // 30 pixels to the right of it.
    f.help_x = d.status != nullptr ? f.x0 + d.frame_left + 32 : centre - 23;
    f.status_x2 = centre - 20;
    switch (d.kind) {
    // In kind 1 this button gives the cancel result, so it passes through cancel_check and the run
    // returns 0. In kinds 3 and 8 it gives the OK result.
    case 1: f.weiter = f.default_button = Add_Weiter_Button(f, y, WIZARD_RESULT_CANCEL); break;
    case 3: f.weiter = f.default_button = Add_Weiter_Button(f, y, WIZARD_RESULT_OK); break;
    case 8: f.weiter = f.default_button = Add_Weiter_Button(f, f.y1 - 37, WIZARD_RESULT_OK); break;
    // Kinds 2 and 4 get no button here and keep default_button at 0, which the callers test before
    // using it.
    case 2:
    case 4: break;
    case 6:
        f.ok = f.default_button = Add_Ok(ok_x, y, WIZARD_RESULT_OK);
        f.status_x2 = ok_x - 20;
        break;
    default:
        f.cancel = Add_Cancel(f.x0 + d.frame_left - 3, y, WIZARD_RESULT_CANCEL);
        if (d.help_topic[0] != '\0')
            f.help = Add_Help(f.help_x, y, d.help_topic);
        if (d.kind != 7)
            f.ok = Add_Ok(ok_x, y, WIZARD_RESULT_OK);
        // Kind 5 makes OK the default; the other kinds in this branch take cancel, including kind
        // 7, which has no OK button.
        f.default_button = d.kind == 5 ? f.ok : f.cancel;
        f.status_x2 = ok_x - 20;
        break;
    }
    f.status_x1 = f.help_x + 30;
    f.status_y1 = f.y1 - 26;
}

void Draw_Status(const Wizard_Frame &f, Wizard_Status_Fct status)
{
    if (status == nullptr)
        return;
    char text[WIZARD_STATUS_SIZE];
    // Zeroed first, so a callback that writes nothing gives an empty line. The last byte is set
    // again afterwards in case the callback filled the whole buffer.
    std::memset(text, 0, sizeof text);
    status(text);
    text[WIZARD_STATUS_SIZE - 1] = '\0';
    Draw_Caption_Box(f.status_x1 + f.dx, f.status_y1 + f.dy, f.status_x2 + f.dx, f.status_y1 + 17 + f.dy, text,
                     Status_Alignment, 0, Caption_Font, BLACK_CI, BUTTON_CI);
}

// Has to run after every return of Edit_Prop_Sheet, during which the sheet may have been moved. It
// also passes the new origin on through Set_Wizard_Origin.
void Follow_Sheet(Wizard_Frame &f)
{
    f.ox = f.x0 + f.dx;
    f.oy = f.y0 + f.dy;
    Set_Wizard_Origin(f.ox, f.oy);
}

void Move_Centre(const Wizard_Frame &f, Centre_Record &centre)
{
    // Computed from the centre at the start of the run, not from the last result, so repeated
    // calls after refused checks do not add the displacement twice.
    centre.x = f.centre_x + f.dx;
    centre.y = f.centre_y + f.dy;
}

// ---- start page ------------------------------------------------------------------------------------

// A hidden start page leads to the next visible page, or to the last visible one before it.
int Start_Page(const Wizard_Level &level, int wished)
{
    // Clamping needs at least one page, which both runners ensure. With only page 0 visible and
    // page 2 wished, the search forward finds nothing and the one backward gives 0.
    int page = std::clamp(wished, 0, level.count - 1);
    if (Is_Visible(level.pages[page]))
        return page;
    for (int i = page + 1; i < level.count; ++i)
        if (Is_Visible(level.pages[i]))
            return i;
    for (int i = page - 1; i >= 0; --i)
        if (Is_Visible(level.pages[i]))
            return i;
    // With every page hidden the clamped wish is returned.
    return page;
}

int First_Enabled(const Wizard_Level &level)
{
    for (int i = 0; i < level.count; ++i)
        if (level.pages[i].kind != WIZARD_PAGE_DISABLED)
            return i;
    return level.current;
}

// ---- finish ----------------------------------------------------------------------------------------

void Delete_Pages(Wizard_Level &level, bool keep_scroll)
{
    for (int i = 0; i < level.count; ++i) {
        if (level.area[i] < 0)
            continue;
        // The scroll position has to be read while the area still exists; the next run with the
        // same page records puts it back.
        if (keep_scroll)
            Get_View_Area_Scroll(level.area[i], &level.pages[i].scroll_x, &level.pages[i].scroll_y);
        // The tables belong to the area and are freed before it is deleted.
        Free_Sheet_Tables_Of_View_Area(level.area[i]);
        Delete_View_Area(level.area[i]);
        if (level.hover[i])
            Unregister_Hover_Area();
    }
}

void Close_Sheet(Wizard_Frame &f)
{
    Undefine_Prop_Sheet();
    // Counterpart of the restriction that Run_Wizard_Sheet sets for a full-screen sheet; the two
    // must stay paired.
    if (f.full_screen)
        Push_Mouse_Move_Restriction();
    // The level must not be used after this, so both runners read level.current before they close
    // the sheet.
    Pop_Wizard_Level();
    // The simple wizard knows no requests: one that a page of an outer wizard set stays for it.
    if (!f.simple)
        Wizard_Close_Request = Wizard_Cancel_Request = 0;
}

// ---- the editing loop of Run_Wizard_Sheet -----------------------------------------------------------

enum class Pass_End { Go_On, Cancel, Ok };

// Steps 1 to 4 of a pass: status line, page change and its check, disabled pages, the page.
void Prepare_Pass(Wizard_Frame &f, Wizard_Level &level, int *previous)
{
    Wizard_Sheet_Desc &d = *level.desc;
    Draw_Status(f, d.status);
    if (f.default_button != 0)
        Change_Activity_PS(f.default_button, 1);
    pxBuff(Direct_Drawing);
    if (d.before_edit != nullptr)
        d.before_edit(level.current);
    if (level.current != *previous) {
        // The old page is switched off before page_change is asked. If that refuses with a nonzero
        // value, the old index comes back and Draw_Current_Page at the end turns the page on
        // again.
        Hide_Page(level, *previous);
        if (d.page_change != nullptr && d.page_change(*previous, level.current) != 0)
            level.current = *previous;
    }
    if (level.count > 1) {
        if (level.pages[level.current].kind == WIZARD_PAGE_DISABLED) {
            // A click on a disabled tab leads back to the page before it. If the current page
            // itself became disabled, the first page that is not disabled is taken.
            level.current = *previous != level.current ? *previous : First_Enabled(level);
            Set_Selected_Register_Member(level.member[level.current]);
        }
        Draw_Other_Captions(f, level, true);
    }
    *previous = level.current;
    Draw_Current_Page(level, true);
}

Pass_End Handle_Result(Wizard_Level &level, int r)
{
    Wizard_Sheet_Desc &d = *level.desc;
    if (r == WIZARD_RESULT_CANCEL)
        return Pass_End::Cancel;
    if (r == WIZARD_RESULT_OK)
        return Pass_End::Ok;
    bool handled = false;
    if (d.event != nullptr) {
        // Hovering is off while the callback runs and on again afterwards, whatever the callback
        // returns.
        Set_Hover_Handling(0);
        handled = d.event(r) != 0;
        Set_Hover_Handling(1);
    }
    if (!handled) {
        // The offset from the base code is the page index: WIZARD_RESULT_TAB + 2 selects the third
        // page. The new page is drawn by the next Prepare_Pass, which also asks page_change.
        if (r >= WIZARD_RESULT_TAB && r < WIZARD_RESULT_TAB + 1000 && level.count > 1 &&
            r - WIZARD_RESULT_TAB < level.count)
            level.current = r - WIZARD_RESULT_TAB;
        else if (r >= WIZARD_RESULT_AREA && r < WIZARD_RESULT_AREA + 1000)
            Page_Event(level, r - WIZARD_RESULT_AREA, true);
    }
    // Tested after the event callback, so a cancel request made there counts even if the callback
    // handled the result.
    return Wizard_Cancel_Request ? Pass_End::Cancel : Pass_End::Go_On;
}

// 1 after OK or a close request with the checks passed, 0 after cancel.
int Edit_Wizard(Wizard_Frame &f, Wizard_Level &level)
{
    Wizard_Sheet_Desc &d = *level.desc;
    // A full-screen sheet starts with page 0 as current but the remembered page as previous. If
    // they differ, the first pass already goes through the page change check.
    int previous = f.full_screen ? std::clamp(d.last_page, 0, level.count - 1) : level.current;
    for (;;) {
        // Cleared for every round, otherwise a request refused by one of the checks below would
        // end the next round at once.
        Wizard_Close_Request = Wizard_Cancel_Request = 0;
        Pass_End end = Pass_End::Go_On;
        while (end == Pass_End::Go_On && !Wizard_Close_Request) {
            Prepare_Pass(f, level, &previous);
            pxBuff(f.buffer_mode);
            int r = 0;
            // A preset result stands in for the first wait and is reset to -1, so it acts only
            // once.
            if (d.preset_result >= 0) {
                r = d.preset_result;
                d.preset_result = -1;
            } else {
                r = Edit_Prop_Sheet();
            }
            Follow_Sheet(f);
            end = Handle_Result(level, r);
        }
        Move_Centre(f, Sheet_Centre);
        if (end == Pass_End::Cancel) {
            // A nonzero answer refuses the cancel, and editing goes on with the same previous
            // page.
            if (d.cancel_check != nullptr && d.cancel_check() != 0)
                continue;
            return 0;
        }
        // Reached by OK and by a close request alike. The level itself is asked before ok_check,
        // so that check runs only once the level has agreed.
        if (Leave_Wizard_Level(Wizard_Depth - 1) != 0)
            continue;
        if (d.ok_check != nullptr && d.ok_check() != 0)
            continue;
        return 1;
    }
}

} // namespace

int Run_Wizard_Sheet(Wizard_Sheet_Desc *d, int n, Wizard_Page_Record *pages)
{
    Track_Hover_Items();
    if (!Sheet_Centre.set)
        Sheet_Centre = {NPIXEL_X / 2, NPIXEL_Y / 2, 1};
    if (n < 1)
        return 0;
    Wizard_Frame f{};
    // The argument -1 asks for the present mode, which is kept for the waits and for the end of
    // the run.
    f.buffer_mode = pxBuff(-1);
    pxBuff(Direct_Drawing);
    Frame_Of_Desc(f, *d, n);
    Set_Tab_Width(f, d->tab_width, n, pages);
    if (f.full_screen) {
        Pop_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        if (d->kind == 8) {
            ZEBSetMinMaxSize(NPIXEL_X, NPIXEL_Y, NPIXEL_X, NPIXEL_Y);
            pxFgc(GetZEBColor(-4));
            pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        }
        Set_NoFrameFlag_to_Next_PropSheet();
        // The item budget grows by 5 for each page plus 100: three pages add 115 to the number in
        // the description.
        Define_Prop_Sheet(f.x0, f.y0, f.x1, f.y1, 0, 0, d->title, d->item_budget + 5 * n + 100, 1);
    } else {
        Define_Prop_Sheet(f.x0, f.y0, f.x1, f.y1, 1, 1, d->title, d->item_budget + 5 * n + 100, 1);
    }
    Follow_Sheet(f);
    // Pushed before the tabs and pages, which store their handles in it. From here on every path
    // must reach Close_Sheet, which pops it.
    Wizard_Level &level = Push_Wizard_Level(d, n, pages);
    if (n > 1)
        Add_Tabs(f, level, f.y1 - d->frame_bottom - (f.full_screen || d->kind == 2 ? 0 : 27));
    const int start = Start_Page(level, d->last_page);
    level.current = f.full_screen ? 0 : start;
    const bool hover = d->kind != 1 && d->kind != 3;
    // Hidden pages and pages without a draw callback get no area, so the later steps skip them.
    for (int i = 0; i < n; ++i)
        if (Is_Visible(pages[i]) && pages[i].draw != nullptr)
            Make_Page(f, level, i, hover);
    Add_Desc_Buttons(f, *d);
    if (d->decorate != nullptr)
        d->decorate(f.x0, f.y0, f.x1, f.y1);
    // Runs after all tables exist and also for hidden pages, so an init callback may rely on the
    // tables of the other pages.
    for (int i = 0; i < n; ++i)
        if (pages[i].init != nullptr)
            pages[i].init(level.data[i]);
    if (Get_Wizard_Mouse_Target() != nullptr && f.default_button != 0)
        Move_Mouse_Cursor_to_Button_of_PS(f.default_button, 0, 0);
    Activate_Prop_Sheet();
    // The captions and the button face are painted over the sheet, so they follow its activation.
    Paint_Weiter_Button(f);
    if (n > 1)
        Draw_Tab_Row(f, level, d->tab_picture);
    pxBuff(f.buffer_mode);
    Prop_Sheet_Displacement(&f.dx, &f.dy);
    const int result = Edit_Wizard(f, level);
    // Values go back before the pages are deleted and before the end callback, which can therefore
    // already see them. This also happens after a cancel.
    Write_Back_Wizard_Level(true);
    Delete_Pages(level, true);
    if (d->end != nullptr)
        d->end();
    d->last_page = level.current;
    Close_Sheet(f);
    return result;
}

// With a single page there is no register, no tab row and no margin round the page.
int Run_Wizard(Wizard_Sheet_Desc *desc, Wizard_Page_Record *page) { return Run_Wizard_Sheet(desc, 1, page); }

namespace {

// The fixed frame: margin, tab row, title bar and button row by the page count; page areas a
// fixed distance from the sides.
struct Simple_Frame_Sizes {
    int margin, tab_h, title, buttons, side, top_extra;
};

// The sides match the four margins that Frame_Of_Simple adds. A width of 400 gives a sheet of 440
// with sides of 20, or of 428 with sides of 14, and in both cases a page of 400.
Simple_Frame_Sizes Simple_Sizes(int n)
{
    return n > 1 ? Simple_Frame_Sizes{10, 30, 40, 35, 20, 40} : Simple_Frame_Sizes{7, 0, 35, 30, 14, 7};
}

void Frame_Of_Simple(Wizard_Frame &f, int height, int width, int n)
{
    const Simple_Frame_Sizes z = Simple_Sizes(n);
    const int limited_w = std::min(width, NPIXEL_X - z.side - 30);
    const int w = limited_w + 4 * z.margin;
    const int h = std::min(height, NPIXEL_Y - z.title - z.buttons - z.tab_h - 45) + z.top_extra + z.margin + z.title +
                  z.buttons;
    Centre_Sheet(f, Simple_Centre, w, h);
    // Unlike the described sheets, this one remembers the middle of the checked corners, so a
    // correction made by the check is kept.
    Simple_Centre = {(f.x0 + f.x1) / 2, (f.y0 + f.y1) / 2, 1};
    f.centre_x = Simple_Centre.x;
    f.centre_y = Simple_Centre.y;
    f.rx1 = f.x0 + z.side;
    f.rx2 = f.x1 - z.side;
    f.ry1 = f.y0 + z.title + z.top_extra;
    f.ry2 = f.y1 - z.buttons - z.margin;
    f.tx1 = f.x0 + z.margin;
    f.tx2 = f.x1 - z.margin;
    f.ty1 = f.y0 + z.title;
    f.tab_h = z.tab_h;
    f.auto_tab = false;
    // Always divided among all pages, since hidden ones have a tab here. A width of 400 with three
    // pages gives (400 + 20 - 2) / 3 = 139.
    f.tab_w = (limited_w + 2 * z.margin - (n - 1)) / n;
}

void Add_Simple_Buttons(Wizard_Frame &f, int n, bool status, const char *help_topic)
{
    const Simple_Frame_Sizes z = Simple_Sizes(n);
    const int y = f.y1 - 29, centre = (f.x0 + f.x1) / 2;
    f.cancel = f.default_button = Add_Cancel(f.x0 + z.margin - 3, y, SIMPLE_WIZARD_CANCEL);
    // With a status line the help button moves to the left, so that the line fits between it and
    // the OK button.
    f.help_x = status ? f.x0 + z.margin + 30 : centre;
    f.help = Add_Help(f.help_x, y, help_topic);
    f.ok = Add_Ok(f.x1 - z.margin - 20, y, SIMPLE_WIZARD_OK);
    f.status_x1 = f.help_x + 30;
    f.status_x2 = f.x1 - z.margin - 40;
    f.status_y1 = f.y1 - 26;
}

// A disabled tab is inactive; a hidden page counts as enabled here.
bool Follow_Page_Kinds(const Wizard_Level &level, std::vector<int> &shown_kind)
{
    bool changed = false;
    for (int i = 0; i < level.count; ++i) {
        // shown_kind holds the kinds as last seen, so the result is true only in the pass where a
        // kind has changed.
        const int kind = level.pages[i].kind;
        if (kind != shown_kind[i]) {
            changed = true;
            shown_kind[i] = kind;
        }
        // A single page has no register and thus no members. The activity is set in every pass,
        // not only after a change.
        if (!level.member.empty())
            Change_Activity_PS(level.member[i], kind == WIZARD_PAGE_DISABLED ? -1 : 1);
    }
    return changed;
}

int Edit_Simple_Wizard(Wizard_Frame &f, Wizard_Level &level, Wizard_Status_Fct status)
{
    std::vector<int> shown_kind(level.count);
    for (int i = 0; i < level.count; ++i)
        shown_kind[i] = level.pages[i].kind;
    int previous = level.current;
    for (;;) {
        Draw_Status(f, status);
        pxBuff(Direct_Drawing);
        if (level.count > 1 && level.pages[level.current].kind == WIZARD_PAGE_DISABLED) {
            // Steps to the page on the left, or from page 0 to page 1: page 3 leads to 2. Only
            // pages of a wizard with at least two pages get here, so index 1 exists.
            level.current = level.current == 0 ? 1 : level.current - 1;
            Set_Selected_Register_Member(level.member[level.current]);
        }
        if (level.current != previous)
            Hide_Page(level, previous);
        previous = level.current;
        Draw_Current_Page(level, false);
        // Drawing the page can change the kind of a page, and in that case the current page is
        // drawn a second time with the new state.
        if (Follow_Page_Kinds(level, shown_kind))
            Draw_Current_Page(level, false);
        // All captions but the current one are painted again, since a changed kind also changes
        // the colour.
        if (level.count > 1)
            Draw_Other_Captions(f, level, false);
        pxBuff(f.buffer_mode);
        const int r = Edit_Prop_Sheet();
        Follow_Sheet(f);
        if (r == SIMPLE_WIZARD_CANCEL)
            return 0;
        if (r == SIMPLE_WIZARD_OK) {
            // A nonzero answer keeps the wizard open, and the next pass draws the same page again.
            if (Leave_Wizard_Level(Wizard_Depth - 1) == 0)
                return 1;
            continue;
        }
        // Bounded by the page count, so the index taken from the code is always a valid page.
        if (r >= WIZARD_RESULT_TAB && r < WIZARD_RESULT_TAB + level.count && level.count > 1)
            level.current = r - WIZARD_RESULT_TAB;
        else if (r >= WIZARD_RESULT_AREA && r < WIZARD_RESULT_AREA + 1000)
            Page_Event(level, r - WIZARD_RESULT_AREA, false);
    }
}

} // namespace

int Run_Simple_Wizard(int height, int width, const char *title, int n, Wizard_Page_Record *pages,
                      Wizard_Status_Fct status, const char *help_topic)
{
    Track_Hover_Items();
    if (n < 1)
        return 0;
    Wizard_Frame f{};
    f.simple = true;
    f.buffer_mode = pxBuff(-1);
    pxBuff(Direct_Drawing);
    Frame_Of_Simple(f, height, width, n);
    Define_Prop_Sheet(f.x0, f.y0, f.x1, f.y1, 1, 1, title, 140, 1);
    Follow_Sheet(f);
    Wizard_Level &level = Push_Wizard_Level(nullptr, n, pages);
    // The remembered page may come from a wizard with more pages: 5 remembered and three pages
    // here give 2.
    Simple_Last_Page = std::clamp(Simple_Last_Page, 0, n - 1);
    level.current = Simple_Last_Page;
    if (n > 1)
        Add_Tabs(f, level, f.y1 - Simple_Sizes(n).buttons);
    // Every page gets an area, hidden ones and those without a draw callback too.
    for (int i = 0; i < n; ++i)
        Make_Page(f, level, i, true);
    Add_Simple_Buttons(f, n, status != nullptr, help_topic);
    Move_Mouse_Cursor_to_Button_of_PS(f.cancel, 0, 0);
    Activate_Prop_Sheet();
    if (n > 1)
        Draw_Tab_Row(f, level, nullptr);
    pxBuff(f.buffer_mode);
    Prop_Sheet_Displacement(&f.dx, &f.dy);
    const int result = Edit_Simple_Wizard(f, level, status);
    // One call is enough here, because this loop has no checks after which the centre is updated
    // again.
    Move_Centre(f, Simple_Centre);
    Write_Back_Wizard_Level(false);
    Delete_Pages(level, false);
    // Read before Close_Sheet pops the level, and remembered after a cancel as well.
    Simple_Last_Page = level.current;
    Close_Sheet(f);
    return result;
}

void Forget_Wizard_Places(void)
{
    // With set at 0 the next run of either kind opens in the middle of the screen. The last pages
    // of described wizards stay, as they are kept in their descriptions.
    Sheet_Centre = {0, 0, 0};
    Simple_Centre = {0, 0, 0};
    Simple_Last_Page = 0;
}
