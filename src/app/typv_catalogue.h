// Catalogue of typed end-plate connections: the four tables (S235/S355 with bolts 8.8/10.9)
// read from the private data directory, one row by its id, and the ids that fit a choice.
#pragma once

#include <cstdio>

constexpr int TYPV_IM_PROFILE_NAME_SIZE = 40;
constexpr int TYPV_IM_BOLT_NAME_SIZE = 8;
constexpr int TYPV_IM_PITCHES = 9;
constexpr int TYPV_IM_FILTER_SIZE = 100;
constexpr int TYPV_IM_TABLES = 4;
// A row count above this is garbage, not a request for memory.
constexpr int TYPV_IM_MAX_CATALOGUE_ROWS = 100000;

struct TypV_IM_Row_Record {
    int id;                                      // "laufende Nr."; 0 no row
    char profile[TYPV_IM_PROFILE_NAME_SIZE];     // IPE300, HEA300, HEAA300 ...
    char bolt[TYPV_IM_BOLT_NAME_SIZE];           // M20: characters 2-3 are the diameter
    int code;                                    // tens digit end-plate kind, units digit variant
    double t_p, b_p, h_p;
    double e_1;
    double p_1[TYPV_IM_PITCHES];                 // the first pitch below 0.001 ends the list
    double u_1;
    double w, p_2;                               // p_2 0: two bolts per row
    double a_f, a_w;
};

// The line after the rows names where the catalogue comes from; no row reader reaches it.
constexpr const char *TYPV_IM_SOURCE_KEY = "Quelle: ";
constexpr int TYPV_IM_SOURCE_SIZE = 384;

struct TypV_IM_Table {
    TypV_IM_Row_Record *rows;
    int count;
    char source[TYPV_IM_SOURCE_SIZE];            // UTF-8 text of the source line; "" none
};

extern TypV_IM_Table TypV_IM_Catalogue[TYPV_IM_TABLES];
extern int TypV_IM_Filter_List[TYPV_IM_FILTER_SIZE];

// Reads the four tables from the directory; 0 when all four were read, 1 otherwise.
int Read_TypV_IM_Catalogue_From(const char *directory);
// The same from the desktop's private data directory.
int Read_TypV_IM_Catalogue();
// Table k (see Get_TypV_IM_Table_Index) of the private data directory read up to row `id` only:
// a refresh run computes the row its input file holds and needs no other. The table in memory
// then holds that row alone (none when the id is not there) and the file's source line. 0 when
// the rows up to it (or all, when it is not there) read; 1 when they do not or k names no table.
int Find_TypV_IM_Table_Row(int k, int id);
void Free_TypV_IM_Catalogue();
// Table of a grade and bolt class (0 S235/10.9, 1 S355/10.9, 2 S235/8.8, 3 S355/8.8), -1 none.
int Get_TypV_IM_Table_Index(int grade_index, int bolt_class_index);
// File name and source line (after the key, "" when the file has none) of a table; "" for an
// index out of range.
const char *Get_TypV_IM_Table_File(int k);
const char *Get_TypV_IM_Table_Source(int k);
int Load_TypV_IM_Row(TypV_IM_Row_Record *row, int grade_index, int bolt_class_index);
// Mode bits: 2 same bolt, 1 same arrangement code, 4 same end-plate kind. Overhang filter:
// 0 none, 1 at the top, 2 at both ends, any other all rows.
int *Filter_TypV_IM_Rows(const TypV_IM_Row_Record *key, int grade_index, int bolt_class_index, int overhang,
                         int mode);
int Copy_TypV_IM_Row(const TypV_IM_Row_Record *source, TypV_IM_Row_Record *destination);
int Clear_TypV_IM_Row(TypV_IM_Row_Record *row);
// Number of pitches before the first one below the threshold.
int Count_TypV_IM_Pitches(const TypV_IM_Row_Record *row, double threshold);
// 1 for the arrangement codes of the catalogue: end-plate kind 0 to 3 (tens digit) and overhang 0
// to 2 (units digit).
bool Is_TypV_IM_Arrangement(int code);
// End-plate kind of an arrangement code: 1 for 10-12, 2 for 20-22, 3 for 30-32, else 0.
int Get_TypV_IM_Kind(int code);
// Reads one whitespace-separated name into a field of `size` bytes; a longer name fails.
int Read_Bounded_Name(FILE *file, char *field, int size);
