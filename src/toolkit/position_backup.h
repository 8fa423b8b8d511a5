// Backups of a position beside its regular data file: the temporary backup kept while the
// position is edited (".bak"), the calculation backup (".clcbak") and the comparison scratch file
// (".cmp"); writing them through the program's record writer, comparing, removing, copying, and
// the recovery question after an irregular end.
#pragma once

#include <cstdio>
#include <string>

// Both callbacks return 0 on success.
typedef int (*Backup_Read_Function)(FILE *stream);
typedef int (*Backup_Write_Function)(FILE *stream);
typedef int (*Backup_Path_Read_Function)(FILE *stream, const char *path);

constexpr int BACKUP_PATH_LIMIT = 287;   // characters of one path

extern int Backup_Enabled;
extern Backup_Read_Function Backup_Reader;
extern Backup_Write_Function Backup_Writer;
extern std::string Temp_Backup_Path;
extern std::string Calc_Backup_Path;
extern std::string Compare_Path;
extern std::string Regular_File_Path;
extern std::string Result_File_Path;
extern char *Copy_Source_Name;
extern char *Copy_Target_Name;

// Results: 0 success or equal, 1 failure or different, unless said otherwise.
// The initialisations return 1 and leave the paths empty (so that nothing is written or removed
// under a cut name) when a path would exceed BACKUP_PATH_LIMIT or directory or name is missing.
int Init_Position_Backup(Backup_Read_Function reader, Backup_Write_Function writer, const char *directory,
                         const char *name, const char *regular_path, const char *result_path);
int Init_Position_Backup_In_Dir(Backup_Read_Function reader, Backup_Write_Function writer, const char *directory,
                                const char *name, const char *regular_name, const char *result_name);
void Disable_Position_Backup(void);
void Switch_Off_Position_Backup(void);
int Temp_Backup_Exists(void);
int File_Exists(const char *path);
// Written to a temporary beside the path and renamed over it only when the writer succeeded, so a
// failed write keeps the last good file.
int Write_Backup_To_File(const char *path);
int Write_Temp_Backup(void);
int Write_Calc_Backup(void);
FILE *Open_Temp_Backup(void);
int Read_File_With(Backup_Path_Read_Function function, const char *path);
int Read_Temp_Backup_With(Backup_Read_Function function);
int Read_Calc_Backup_With(Backup_Read_Function function);
int Compare_Files(const char *path_1, const char *path_2);
int Data_Differ_From_File(const char *path);
int Data_Differ_From_Temp_Backup(void);
int Data_Differ_From_Regular_File(void);
int Data_Differ_From_Calc_Backup(void);
int Remove_Temp_Backup(void);
int Remove_Calc_Backup(void);
int Remove_Position_Backups(void);
// 0, or 1 when a temporary backup chosen for loading cannot be read: that backup is then kept and
// the program's record is put back to the data it held before.
int Check_Backup_Recovery(void);
int Copy_File(const char *target_path, const char *source_path);
// The position's component files with the two suffixes (target first); 1 when a name cannot be
// built or the copy fails.
int Copy_Component_File(const char *target_suffix, const char *source_suffix);
