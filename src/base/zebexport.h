// Desktop exchange objects ("#DXP_" blocks): object records with base line, parameter list,
// comment, long text and handler data; header and block-end objects; keyed result records.
#pragma once
#include <cstdio>
#include "base/ptr_array.h"
#include "base/zebparam.h"

// Holds exchange objects in memory and moves them to and from a FILE. An object joins a base
// record, a parameter list and an optional data block, and the block's layout is known only to the
// handler, whose four function pointers create, free, read and write it. Result records stand
// apart from the objects and are addressed by a key of seven ints. The structs are declared ahead
// here because the function pointer types name them before their definitions.
struct ZEBExport_Object_Record;
struct ZEBExport_Handler_Record;

typedef void* (*ZEBExport_Create_Fct)(ZEBExport_Object_Record* object);
// Free and write receive the handler record as well as the data, so one function can serve several
// handlers and tell them apart.
typedef void (*ZEBExport_Free_Fct)(void* data, const ZEBExport_Handler_Record* handler);
typedef void* (*ZEBExport_Read_Fct)(FILE* file, ZEBExport_Object_Record* object);
typedef int (*ZEBExport_Write_Fct)(FILE* file, const void* data, const ZEBExport_Handler_Record* handler);

struct ZEBExport_Handler_Record {
    int kind;  // written into the file; 0 means no extra data
    ZEBExport_Create_Fct create;
    ZEBExport_Free_Fct free;
    ZEBExport_Read_Fct read;
    ZEBExport_Write_Fct write;
};

// The first five fields are the object's base record.
struct ZEBExport_Base_Record {
    int type;
    int number;
    int id;
    char* name;
    char* comment;
};

struct ZEBExport_Object_Record {
    ZEBExport_Base_Record base;
    // For a member, the doubles 1 to 3 hold the origin, 4 to 12 the axes, 13 the turning angle, 14
    // the relative position of the origin and 15 the length. This list is separate from the one
    // inside the handler data.
    ZEBExport_Param_Record params;
    // The cut transforms compare this pointer with the address of ZEBExport_Param_Handler, so a
    // copy of that handler with equal contents is not recognised.
    const ZEBExport_Handler_Record* handler;
    // The type behind this pointer follows from the handler. Check the handler before casting.
    void* data;
    char* long_text;
};

// Data of the kind-1 handler: bit 0 of flags says that the parameter list follows.
struct ZEBExport_Param_Data_Record {
    int flags;
    // A second list beside the object's own params. Member geometry is read from the object's
    // list, the member data record from this one.
    ZEBExport_Param_Record params;
};

struct ZEBExport_Value_Entry {
    const char* name;
    const char* unit;
    int id;
};

struct ZEBExport_Value_Table {
    // Number of elements behind entries, which is a bare pointer and carries no length of its own.
    int count;
    const ZEBExport_Value_Entry* entries;
};

struct ZEBExport_Result_Record {
    int key[7];  // -1 not set (in a filter: any value); key[6] is the result kind
    ZEBExport_Param_Record params;
    const ZEBExport_Value_Table* value_table;  // none: the table of the kind
};

enum {
    ZEBEXPORT_TYPE_BLOCK_END = 1,
    ZEBEXPORT_TYPE_HEADER = 2,
    // Members and frames store their geometry at different places: a member's origin starts at
    // double 1 and its axes at 4, a frame's at 0 and 3. Code that reads doubles must therefore
    // look at the type first.
    ZEBEXPORT_TYPE_MEMBER = 3,
    ZEBEXPORT_TYPE_FRAME = 4,
    // This is bit 28, so it does not overlap the small type numbers above.
    ZEBEXPORT_LONG_TEXT_BIT = 0x10000000
};

// One shared instance whose address serves as the mark of kind-1 data, so objects must point to it
// and not to a duplicate.
extern const ZEBExport_Handler_Record ZEBExport_Param_Handler;

// Objects
ZEBExport_Object_Record* New_ZEBExport_Object(int type, int number, int id, const char* name, int handler_kind,
                                              void* data);
void Free_ZEBExport_Object(ZEBExport_Object_Record* object);
int Write_ZEBExport_Object(FILE* file, const ZEBExport_Object_Record* object);
ZEBExport_Object_Record* Read_ZEBExport_Object(FILE* file);
int Set_ZEBExport_Object_Text(ZEBExport_Object_Record* object, const char* text);
const char* Get_ZEBExport_Object_Text(const ZEBExport_Object_Record* object);
int Write_ZEBExport_Object_Body(FILE* file, const ZEBExport_Object_Record* object);

// Base records
int Init_ZEBExport_Base(ZEBExport_Base_Record* base);
int Set_ZEBExport_Base(int type, int number, int id, const char* name, ZEBExport_Base_Record* base);
void Free_ZEBExport_Base(ZEBExport_Base_Record* base);
int Set_ZEBExport_Base_Comment(char* comment, ZEBExport_Base_Record* base);
int Write_ZEBExport_Base(FILE* file, const ZEBExport_Base_Record* base);
int Read_ZEBExport_Base(FILE* file, ZEBExport_Base_Record* base);

// Header and blocks
ZEBExport_Object_Record* New_ZEBExport_Header();
int Write_ZEBExport_Header(FILE* file, const ZEBExport_Object_Record* header);
ZEBExport_Object_Record* Read_ZEBExport_Header(FILE* file);
const char* Get_ZEBExport_Block_Name(int index);
int Write_ZEBExport_Block_Marker(FILE* file, int index);
int Write_ZEBExport_Block_End(FILE* file, int index);
int Seek_ZEBExport_Block(FILE* file, int index, int from_start);

// Handler of kind 1
void* New_ZEBExport_Param_Data(ZEBExport_Object_Record* object);
int Write_ZEBExport_Param_Data(FILE* file, const void* data, const ZEBExport_Handler_Record* handler);
void* Read_ZEBExport_Param_Data(FILE* file, ZEBExport_Object_Record* object);
void Free_ZEBExport_Param_Data(void* data, const ZEBExport_Handler_Record* handler);

// Keyed result records
ZEBExport_Result_Record* New_ZEBExport_Result();
int Init_ZEBExport_Result(ZEBExport_Result_Record* record);
int Init_ZEBExport_Result_Key(ZEBExport_Result_Record* record);
int Resize_ZEBExport_Result_Params(ZEBExport_Result_Record* record, int n_int, int n_double, int n_string);
int Resize_ZEBExport_Keyed_Params(ZEBExport_Result_Record* record, int n_int, int n_double, int n_string);
void Free_ZEBExport_Result_Params(ZEBExport_Result_Record* record);
void Free_ZEBExport_Keyed_Params(ZEBExport_Result_Record* record);
void Free_ZEBExport_Result(ZEBExport_Result_Record* record);
int Get_ZEBExport_Result_Key(const int* key, int i);
int Get_ZEBExport_Result_Int(const ZEBExport_Result_Record* record, int i);
double Get_ZEBExport_Result_Double(const ZEBExport_Result_Record* record, int i);
const char* Get_ZEBExport_Result_String(const ZEBExport_Result_Record* record, int i);
int Match_ZEBExport_Result_Key(const int* key, const int* filter);
int Write_ZEBExport_Result_Marker(FILE* file);
int Write_ZEBExport_Result_Key(FILE* file, const int* key);
int Read_ZEBExport_Result_Key(FILE* file, int* key);
int Write_ZEBExport_Result(FILE* file, const ZEBExport_Result_Record* record);
int Seek_ZEBExport_Result(FILE* file, int from_start);
int Read_ZEBExport_Result(FILE* file, const int* filter, ZEBExport_Result_Record* record);
const ZEBExport_Value_Table* Get_ZEBExport_Value_Table(int kind);
const ZEBExport_Value_Table* Get_ZEBExport_Result_Value_Table(const ZEBExport_Result_Record* record);
int Find_ZEBExport_Value_Index(const ZEBExport_Value_Table* table, int id);
const ZEBExport_Value_Entry* Find_ZEBExport_Value_Entry(const ZEBExport_Value_Table* table, int id);
int Get_ZEBExport_Result_Values(const ZEBExport_Result_Record* record, const int* ids, int n, double* out);
double Get_ZEBExport_Result_Kmod(const ZEBExport_Result_Record* record);
int Get_ZEBExport_Result_First_Int(const ZEBExport_Result_Record* record);

// Search in a list of exchange objects; key = {ID, type}
ZEBExport_Object_Record* Find_ZEBExportParam_Obj(const int* key, const Ptr_Array_Record* list);
// Takes type before ID, whereas the key array of the neighbouring search holds the ID first. Both
// are plain ints, so the compiler does not notice a swap.
ZEBExport_Object_Record* Find_ZEBExport_Obj(int type, int id, const Ptr_Array_Record* list);
// Both arguments are untyped, so swapping object and key compiles without a warning.
int Match_ZEBExport_Type_ID(const void* object, const void* key);
