// Desktop and GUI library services as the program calls them: environment, current object,
// message boxes, screen font metrics, number formatting, spawning and the stdio table hand-over.
// Our stand-in: desktop settings come from environment variables (README), there is no screen.
#pragma once

#include <cstddef>
#include <string>

// Application number of the typed IM connection program; the connection library keys texts on it.
constexpr int ZEB_APPLICATION_NUMBER = 168;

// Environment variables of the stand-in that hold what the desktop would supply.
constexpr const char *ZEB_ENV_PRIVATE_DATAPATH = "ZEB_PRIVATE_DATAPATH";
constexpr const char *ZEB_ENV_OBJECT_NAME      = "ZEB_OBJECT_NAME";
constexpr const char *ZEB_ENV_OBJECT_ID        = "ZEB_OBJECT_ID";
constexpr const char *ZEB_ENV_FILER_NAME       = "ZEB_FILER_NAME";
constexpr const char *ZEB_ENV_SUFFIX_NAME      = "ZEB_SUFFIX_NAME";
constexpr const char *ZEB_ENV_PROGRAM_NAME     = "ZEB_PROGRAM_NAME";
constexpr const char *ZEB_ENV_PROGRAM_STRING   = "ZEB_PROGRAM_STRING";
constexpr const char *ZEB_ENV_VERSION_STRING   = "ZEB_VERSION_STRING";
constexpr const char *ZEB_ENV_SCREEN           = "ZEB_SCREEN";  // WxH, before the two below
constexpr const char *ZEB_ENV_SCREEN_WIDTH     = "ZEB_SCREEN_WIDTH";
constexpr const char *ZEB_ENV_SCREEN_HEIGHT    = "ZEB_SCREEN_HEIGHT";
constexpr const char *ZEB_ENV_USER_SETTING     = "ZEB_SETTING_";  // prefix: ZEB_SETTING_UseSheetOkShortKey ...

// ---- start and end ---------------------------------------------------------------------------
void Init_RFont(void);
void Init_Grafik_Mode(void);
void Exit_Grafik_Mode(void);
void Init_Prop_Sheets(void);
void Exit_Prop_Sheets(void);
void Set_MouseWheel_Activity(int on);
int  Get_MouseWheel_Activity(void);
void ZEBSetFrameTitle(const char *text);
const char *ZEBGetFrameTitle(void);
// The close callback returns 0 to refuse the close and 0x8000 after leaving sheets and graphics.
typedef int (*ZEB_Close_Fct)(void);
void ZEBSetCloseFct(ZEB_Close_Fct callback);
ZEB_Close_Fct ZEBGetCloseFct(void);

// The sheets' periodic callback ("call sometimes" function); nullptr installs none.
typedef void (*ZEB_Sometimes_Fct)(void);
void Set_CallSometimesFunc_to_PS(ZEB_Sometimes_Fct function);
ZEB_Sometimes_Fct Get_CallSometimesFunc_of_PS(void);

// ---- desktop --------------------------------------------------------------------------------
// Value of an environment variable (EXEC, DATA, DRAM, TEMP ...) or nullptr when unset or empty.
const char *ZEBGetEnv(const char *name);
// A user setting of the desktop (ZEB_SETTING_<name>); def when the desktop has none.
int ZEBGetUserSetting(const char *name, int def);
// Starts path with the nullptr-terminated argument vector (no shell). Mode 0 waits and returns
// the program's exit status; mode 2 returns its process id (see CheckZEBProcess); other modes
// return 0 once it is started. -1 when it cannot be started. A desktop name is looked for with
// slashes, without ".exe" and in any letter case.
int ZEBSpawnv(int mode, const char *path, const char *const *arguments);
// 1 when the program of process id pid (from mode 2) has ended, with its exit status; else 0.
int CheckZEBProcess(int pid, int *status);
// Shows the window of process id pid (from mode 2) in the given mode (4: as it was, in front).
// The request goes to the session transcript ("process window to front <pid> <mode>"); a window
// session on an X display raises the process's windows and answers 1 when it has one, any other
// session answers 0.
int ShowZEBProcessWindow(int pid, int mode);
// Collects the programs started without waiting that have ended (called at each wait).
void Reap_Started_Programs(void);
// Whether a window whose title begins with the first n characters of title is open: a window
// session asks the X display, a script says it, without a screen none is.
int FindZEBWindow(const char *title, int n);
// Copies the file from to the file to; with flag non-zero an existing target is kept and the
// copy fails. The copy goes to a temporary file beside the target, renamed over it at the end,
// so a failed copy never leaves a half-written target. 1 on success, 0 on failure.
int ZEBCopyFile(const char *from, const char *to, int flag);
void ZEBSleep(int ms);
// Waits the given seconds (whole milliseconds) as ZEBSleep does.
void Wait_Seconds(double seconds);
int  ZEBSetTimer(int on);           // on < 0 asks without changing; returns the former state

// ---- current object -------------------------------------------------------------------------
const char *CurOb_Privat_Datapath(void);  // private data directory, nullptr when none
int CurOb_Application_Number(void);       // 168
int CurOb_Object_Id(void);                 // 0 when the desktop names none
const char *CurOb_Basicname(void);         // each name: nullptr when the desktop supplies none
const char *CurOb_Filername(void);
const char *CurOb_Suffixname(void);
const char *CurOb_Programname(void);
const char *CurOb_Programstring(void);
const char *CurOb_Versionstring(void);

// ---- messages -------------------------------------------------------------------------------
// Without a screen every box goes to standard error: the title, then its lines, each whole;
// questions answer with their default button. On a screen a box wraps its lines within 600 px.
constexpr int ZEB_MESSAGE_MAX_LINES = 40;
void PrintMessage(const char *text);      // lines separated by "\n"
void Init_Message(void);
void Set_Message_Title(const char *title);
void Fill_Message(const char *line);
void Set_Message_Symbol(int symbol, int a, int b, int c);
void Draw_Message(void);                  // modal box, waits for OK
void Show_Message(void);                  // modeless box, stays until Quit_Message
void Quit_Message(void);
int  Answer_is_Yes(int default_yes);      // 1 yes, 0 no

// ---- output list ----------------------------------------------------------------------------
// The program's stdio table (count, then its file functions); the library publishes it back.
void ZEBSetStdioFctPtr(void *table);
extern void *ZEB_STDIO_FCT;
// Show or print a closed output list: both render it to a PDF beside the list (same name, ".pdf").
// The view opens it with the program named by ZEB_LIST_VIEWER, else xdg-open when present and a
// display exists, else says where it is; the print hands it to ZEB_LIST_PRINTER, else lp when
// present, else says where it is. Programs start with an argument vector, never a shell.
// The component prefix names the position in the page head of a list without a contents line.
// 0 when shown or printed (or written and its place told), 1 when the list cannot be rendered
// or the print command fails.
int Quick_OLI_View(const char *prefix, const char *list_name);
int Quick_OLI_Print(const char *prefix, const char *list_name);
// The PDF beside a closed output list as the view and the print write it, without showing or
// printing it. 0 written; 1 with the German reason in error (the last good PDF stays).
int Write_OLI_List_PDF(const char *prefix, const char *list_name, std::string *error);
// Called with the PDF's path each time the view or the print has written it, before the viewer or
// the print command is started or waited for (the list viewer's own print too): what stands
// under the name afterwards may be another program's. None by default.
using OLI_PDF_Written_Fct = void (*)(const char *pdf);
void Set_OLI_PDF_Written_Fct(OLI_PDF_Written_Fct fct);

// ---- screen, fonts, text extents ------------------------------------------------------------
extern int NPIXEL_X;
extern int NPIXEL_Y;
extern int RFONT_HEIGHT;
// Colour index of the sheets' buttons.
extern int BUTTON_CI;
// Fonts: 0 fixed, 0x1000 normal, 0x1001 large, 0x1002 small, 0x1003 editor; style bits
// 0x10000, 0x20000, 0x40000 draw bold (render/screen_fonts.h).
constexpr int ZEB_FONT_NORMAL = 0x1000;
constexpr int ZEB_FONT_SMALL  = 0x1002;
// Pop_RFont selects a font and keeps the former one; Push_RFont gives the former one back.
void Pop_RFont(int font);
void Push_RFont(void);
int  Get_RFont(void);
// Selects a font without keeping the former one.
void Set_RFont(int font);
// Extent of the first length characters (-1: all) in the current font:
// box[0] left x, box[1] right x, box[2] top y, box[3] bottom y. Width = box[1] - box[0].
void pxQTxX(const char *text, int length, int box[4]);

// ---- numbers --------------------------------------------------------------------------------
// Formats value with max(max_decimals, min_decimals) decimals, drops trailing zeros down to
// min_decimals, and right-aligns it in width characters with blanks unless flags has
// ZEB_FORMAT_NO_FILL. Writes into buffer (width + 40 bytes at least) or, for nullptr, into a static
// buffer; returns the text.
constexpr int ZEB_FORMAT_NO_FILL = 0x200;
char *formatNumber(double value, int flags, int width, int max_decimals, int min_decimals,
                   char *buffer = nullptr);

// ---- window size limits ------------------------------------------------------------------------
// The smallest and largest size the program's window may take (the dialog toolkit's full-screen
// wizards fix it to the screen); kept for the window, which the stand-in never resizes.
void ZEBSetMinMaxSize(int min_w, int min_h, int max_w, int max_h);
void ZEBGetMinMaxSize(int* min_w, int* min_h, int* max_w, int* max_h);
