// The ordinate diagram: values at stations along a base line drawn as ordinates across it, the
// area filled and outlined, values written at the ends and where the curve turns.
#pragma once

constexpr int GR_ORDINATE_NAME_SIZE = 12;

struct GR_Ordinate_Diagram_Record {
    char name[GR_ORDINATE_NAME_SIZE];
    int fill_pattern;       // negative: the current pattern is kept
    double x1, y1, x2, y2;  // the base line
    int reference_line;     // draw the dashed line beside the base line
    int setting;            // copied with the record, not read when drawing
    int n;                  // station count
    double* stations;       // distances from point 1, owned
    double* values;         // owned
    double value_scale;     // drawing length per unit of value
    double label_offset;    // paper cm beyond the end of an ordinate
    int decimals;
    int sign_flag;          // 1: values drawn with the factor -1
};

void Init_GR_Ordinate_Diagram(GR_Ordinate_Diagram_Record* record, int n);
void Copy_GR_Ordinate_Diagram(GR_Ordinate_Diagram_Record* destination, const GR_Ordinate_Diagram_Record* source);
void Free_GR_Ordinate_Diagram(GR_Ordinate_Diagram_Record* record);
void Draw_GR_Ordinate_Diagram(const GR_Ordinate_Diagram_Record* record);
