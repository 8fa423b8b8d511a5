// Wizards of the dialog toolkit: a property sheet of one page or of several pages behind tabs,
// each page a scrollable view area filled by its draw callback, with an optional sheet table, and
// cancel, help and OK buttons (or one "Weiter" button) with a status line between them. A page
// callback may run another wizard, which is the innermost level until it closes.
#pragma once

#include "toolkit/wizard_state.h"

// Results of Edit_Prop_Sheet on a wizard sheet.
constexpr int WIZARD_RESULT_CANCEL = 100;  // also "Weiter" of kind 1
constexpr int WIZARD_RESULT_OK = 200;
constexpr int WIZARD_RESULT_TAB = 1000;    // + the page
constexpr int WIZARD_RESULT_AREA = 2000;   // + the page
constexpr int SIMPLE_WIZARD_CANCEL = 1;
constexpr int SIMPLE_WIZARD_OK = 2;

// 1 when closed through OK (or a close request), 0 when cancelled or n < 1.
int Run_Wizard_Sheet(Wizard_Sheet_Desc *desc, int n, Wizard_Page_Record *pages);
int Run_Wizard(Wizard_Sheet_Desc *desc, Wizard_Page_Record *page);
int Run_Simple_Wizard(int height, int width, const char *title, int n, Wizard_Page_Record *pages,
                      Wizard_Status_Fct status, const char *help_topic);
// Forgets the remembered centres of both runners and the simple wizard's last page, as at the
// start of the program (tests).
void Forget_Wizard_Places(void);
