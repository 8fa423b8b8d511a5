// Column headers and legend of the tables on the toolkit's pages: per column a symbol with its
// index as a subscript, optionally a unit line under it, a rule under the header, and a legend
// of each column's symbol with its description.
#pragma once

struct Column_Header_Record {
    char description[100];  // empty: the column stays out of the legend
    char symbol[50];
    char index[10];
    char unit_line[20];
    int x;                  // relative to the set's start
    int value;              // the caller's
    int width;
    int gap;
};

struct Column_Set_Record {
    int first;              // not used here
    int start_x;
    char name[20];          // not used here
    int count;
    Column_Header_Record *columns;  // room for every column that will be added (caller's)
    int min_rule_end;       // 0: none
};

Column_Header_Record *Add_Column_Header(Column_Set_Record *set, const char *description, const char *symbol,
                                        const char *index, const char *unit_line, int value, int width, int gap);
int Get_Column_Set_Width(const Column_Set_Record *set);
void Free_Column_Set(Column_Set_Record *set);
void Add_Column_Headers(int x, int y, const Column_Set_Record *set);
void Add_Two_Line_Column_Headers(int x, int y, int unused, int count, const Column_Header_Record *columns);
void Add_Column_Legend(int x, int y, int count, const Column_Header_Record *columns);
