// The start of one position: the ids the desktop passed and the position's file names built from
// them, which the list, the drawing and the messages of every layer use.
#pragma once

constexpr int START_NAME_SIZE = 261;      // a component prefix of 260 characters and its end
constexpr int START_SUFFIX_SIZE = 16;
constexpr int START_OPTION_SIZE = 16;     // the fifth argument is read into this field

// Run state of one start.
struct TypV_IM_Start_Record {
    int icon_id;
    int file_id;
    int position_id;
    char input_suffix[START_SUFFIX_SIZE];   // "_%02d.INP"
    char list_suffix[START_SUFFIX_SIZE];    // "_%02d.OLI"
    char title_suffix[START_SUFFIX_SIZE];   // "_%02d.TXT"
    char plot_file_name[START_NAME_SIZE + 16];  // "%s%04d.SPF"
    const char *exec_dir;                   // EXEC
    const char *private_dir;                // the desktop's private data directory
};

extern TypV_IM_Start_Record TypV_IM_Start;

// Builds the suffixes and the plot file name from the ids.
void Make_TypV_IM_File_Names(TypV_IM_Start_Record *start, const char *prefix);
