// Progress window of the dialog toolkit: a small window in the middle of the screen with up to
// five labelled bars, each with its counter and a line of text, redrawn on every change.
#pragma once

constexpr int PROGRESS_BARS = 5;
constexpr int PROGRESS_TEXT_SIZE = 100;

struct Progress_Bar_Record {
    char label[PROGRESS_TEXT_SIZE];  // drawn at the bar's line, left
    char text2[PROGRESS_TEXT_SIZE];  // not used
    int maximum;                     // the starting maximum
    int counter_style;               // 1 "%d von maximal %d", else "%d von %d"
};

// Owned by the caller and filled before the window opens; room for five bars whatever n is.
struct Progress_Record {
    char title[PROGRESS_TEXT_SIZE];
    char text2[PROGRESS_TEXT_SIZE];  // cleared, not used
    int width;                       // content width in pixels, -1 after init
    int n;                           // bars 0 … 5
    Progress_Bar_Record bars[PROGRESS_BARS];
};

extern int Progress_Enabled;    // 1 at start
extern int Progress_View_Area;  // -1 while no window is open

void Enable_Progress_Window(void);
void Disable_Progress_Window(void);
// n is held to 0 … 5.
void Init_Progress_Record(Progress_Record *record, int n);
void Open_Progress_Window(Progress_Record *record);
int Is_Progress_Window_Open(void);
void Close_Progress_Window(void);
void Draw_Progress_Window(void);

// Bar slots 0 … 4 (slot i shows bar i + 1 of the record); other numbers are ignored.
void Set_Progress_Text(int i, const char *text);
void Reset_Progress_Bar(int i, int max);
void Step_Progress_Bar(int i);
void Step_Progress_Bar_With_Text(int i, const char *text);
void Set_Progress_Value(int i, int value);
void Switch_Off_Progress_Bar(int i);
