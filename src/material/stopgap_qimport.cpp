// Stand-in for the imported-section list of the section import: entries numbered from 1 in
// the order of the list, freed when no record refers to them any more.
#include "material/stopgap_qimport.h"

#include <memory>
#include <vector>

namespace {

std::vector<std::unique_ptr<QImport_Section>> Imported_Sections;

}  // namespace

QImport_Section* Get_QImport_Section(int number) {
  if (number < 1 || number > static_cast<int>(Imported_Sections.size())) return nullptr;
  return Imported_Sections[static_cast<size_t>(number - 1)].get();
}

int Get_QImport_Section_Number(const QImport_Section* entry) {
  for (size_t i = 0; entry != nullptr && i < Imported_Sections.size(); i++)
    if (Imported_Sections[i].get() == entry) return static_cast<int>(i + 1);
  return 0;
}

void Add_QImport_Section_Ref(QImport_Section* entry, int amount) {
  if (entry != nullptr) entry->References += amount;
}

QImport_Section* Append_QImport_Section() {
  Imported_Sections.push_back(std::make_unique<QImport_Section>());
  return Imported_Sections.back().get();
}

void Free_Unused_QImport_Sections() {
  std::erase_if(Imported_Sections, [](const auto& entry) { return entry->References <= 0; });
}
