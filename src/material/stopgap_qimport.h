// Stand-in for the imported-section list of the section import (V6-PLAX sections): entries
// numbered from 1 and shared by reference count, as the section selection record uses them.
#pragma once

struct QImport_Section {
  int References;
};

QImport_Section* Get_QImport_Section(int number);
int Get_QImport_Section_Number(const QImport_Section* entry);
void Add_QImport_Section_Ref(QImport_Section* entry, int amount);
// Appends a new entry without references; the section import fills the list.
QImport_Section* Append_QImport_Section();
void Free_Unused_QImport_Sections();
