// A typed character as the program reads it: the byte of the sheet font that shows it.
#pragma once

// The character's byte of the sheet font; '?' when it has none.
int Key_Of_Character(unsigned code_point);
