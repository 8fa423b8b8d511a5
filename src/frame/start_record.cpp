// The start record of the position and the names of its files.
#include "frame/start_record.h"

#include <cstdio>

TypV_IM_Start_Record TypV_IM_Start = {};

void Make_TypV_IM_File_Names(TypV_IM_Start_Record *start, const char *prefix)
{
    std::snprintf(start->input_suffix, sizeof start->input_suffix, "_%02d.INP", start->file_id);
    std::snprintf(start->list_suffix, sizeof start->list_suffix, "_%02d.OLI", start->file_id);
    std::snprintf(start->title_suffix, sizeof start->title_suffix, "_%02d.TXT", start->file_id);
    std::snprintf(start->plot_file_name, sizeof start->plot_file_name, "%.260s%04d.SPF", prefix,
                  start->position_id);
}
