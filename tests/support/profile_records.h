// Profile records for test fixtures: the table values that the sizes of a section give (as PROFIL
// and the profile manager's file hold them), the manager's numbers that carry them, and its record.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "material/profil_table.h"
#include "material/profile_table_values.h"
#include "material/profman.h"

// The 35 table values (cm) of a section of the sizes (mm).
inline std::vector<float> Table_Values_Of(Profile_Table_Shape shape, const Profile_Table_Sizes& mm)
{
    std::vector<float> v(PROFILE_VALUE_COUNT);
    Calc_Profile_Table_Values(shape, mm, v.data());
    return v;
}

// The profile manager's numbers holding a record's table values: numbers 0-8, 10-27, 29 and 30-34
// hold values 0-8, 9-26, 27 and 29-33; it stores numbers 12 and 13 ten times larger, and for a Z the
// flange width (b + t_w)/2 as number 1, which its reader doubles less t_w.
inline void Put_Manager_Numbers(const float *v, char letter, float *n)
{
    for (int i = 0; i < PROFMAN_NUMBER_COUNT; ++i) n[i] = 0.0f;
    for (int i = 0; i <= 8; ++i) n[i] = v[i];
    for (int i = 9; i <= 26; ++i) n[i + 1] = v[i];
    n[29] = v[27];
    for (int i = 29; i <= 33; ++i) n[i + 1] = v[i];
    n[12] *= 10.0f;
    n[13] *= 10.0f;
    if (letter == 'Z') n[1] = (v[1] + v[2]) / 2.0f;
}

// A profile table's bytes (PROFIL) with one value (cm) of the record of the name changed.
inline std::string Table_With(const std::string &table, const char *name, int index, float value)
{
    std::string bytes = table;
    const std::string padded = (name + std::string(PROFIL_NAME_BYTES, ' ')).substr(0, PROFIL_NAME_BYTES);
    for (size_t at = 0; at + PROFIL_RECORD_SIZE <= bytes.size(); at += PROFIL_RECORD_SIZE)
        if (bytes.compare(at, PROFIL_NAME_BYTES, padded) == 0)
            std::memcpy(&bytes[at + PROFIL_NAME_BYTES + 4 * index], &value, 4);
    return bytes;
}

// A record of the manager's file: the shape index (0 to 9 of "DUTLRKZEFO"), the name with its
// texts not rotated, and the 39 numbers.
inline std::string Manager_Record(int shape, const std::string &name, const float *numbers)
{
    unsigned char record[PROFMAN_RECORD_SIZE] = {};
    record[0] = static_cast<unsigned char>(shape << 4);
    record[1] = static_cast<unsigned char>(name.size());
    std::memcpy(record + 5, name.data(), name.size());
    std::memcpy(record + 44, numbers, 4 * PROFMAN_NUMBER_COUNT);
    return std::string(reinterpret_cast<const char *>(record), sizeof record);
}
