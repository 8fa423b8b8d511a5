// Reader of the output list for the list viewer and printer: the blocks of a list file
// (paragraphs, tables, graphic blocks, contents, layout directives, page breaks) as records.
// Texts stay list bytes (cp850 with the 0xCE escapes); damaged parts become marker blocks.
#pragma once

#include <string>
#include <vector>

// Bounds of a list the viewer reads: longer lines are cut (and marked), larger files refused.
constexpr std::size_t OLI_READ_LINE_MAX = 4096;
constexpr long OLI_READ_FILE_MAX = 64L * 1024 * 1024;
constexpr std::size_t OLI_READ_PICTURE_MAX = 16u * 1024 * 1024;

struct OLI_Tab_Stop {
    int kind;          // code 1: position in cm, 2 (and 4): in tab units of 0.3 cm
    double position;
};

// One paragraph of a "#SHOWPARA" chain: header, text lines and the space of its trailer.
struct OLI_Paragraph_Record {
    int flags = 0;
    int style = 4;
    double space_before = 0.0;     // cm
    double left_indent = 0.0;      // cm
    double second_indent = 0.0;    // cm
    bool has_tab_block = false;
    std::vector<OLI_Tab_Stop> tabs;
    double line_spacing = 1.0;
    double second_space = 0.0;     // cm
    int trailer_flags = 0;
    double space_after = 0.0;      // cm, the pending space written into the trailer
    std::vector<std::string> lines;  // without the leading blank of a list line
};

// "#SHOWTABLE": title lines of three kinds, heading and unit lines, separators and body.
struct OLI_Table_Block_Record {
    int title_counts[3] = {0, 0, 0};
    std::vector<std::string> titles;   // first kind first, without the leading blank
    int heading_lines = 0;
    int unit_lines = 0;
    int separators = -1;               // -1: a one-cell table across the full width
    std::vector<double> positions;     // separator positions in character widths
    std::vector<std::string> rows;     // heading, unit and body lines, without the leading blank
};

// One opcode line of a graphic block: the opcode, its numbers and the «» text when it has one.
struct OLI_Grafic_Op {
    int code = 0;
    std::vector<double> numbers;
    std::string text;
    std::vector<unsigned char> data;   // embedded picture bytes of opcode 75
};

struct OLI_Grafic_Record {
    std::vector<std::string> captions_top;     // captions 1 to 3 that are present
    std::vector<std::string> captions_bottom;  // captions 4 to 6
    int kind = -1;
    int flags = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;     // window in paper cm
    std::vector<OLI_Grafic_Op> ops;
    int unknown_ops = 0;                       // opcode lines the viewer does not know
};

// "#LAYOUT <name> <numbers> [«text»]" of the list layout library.
struct OLI_Directive_Record {
    std::string name;
    std::vector<double> numbers;
    bool has_text = false;
    std::string text;
};

enum class OLI_Block_Kind { Paragraph, Table, Grafic, Contents, Directive, New_Page, Damaged };

struct OLI_Block {
    OLI_Block_Kind kind = OLI_Block_Kind::Damaged;
    int line = 0;                      // line number of the block's first line (from 1)
    OLI_Paragraph_Record paragraph;
    OLI_Table_Block_Record table;
    OLI_Grafic_Record grafic;
    OLI_Directive_Record directive;
    std::string text;                  // contents title, or the German message of a damaged part
};

struct OLI_Document {
    std::vector<OLI_Block> blocks;
    std::string contents_title;        // the title line of "#CONTENTS" (first one), list bytes
    int damaged = 0;                   // number of damaged blocks
};

// Reads a list file. 0 on success (damaged parts become Damaged blocks); 1 when the file cannot
// be read as a list at all (missing, unreadable, too large, or without any block of the list
// format), with the German reason in error.
int Read_OLI_Document(const char* path, OLI_Document* document, std::string* error);
// The same from list bytes in memory.
int Parse_OLI_Document(const std::string& bytes, OLI_Document* document, std::string* error);
