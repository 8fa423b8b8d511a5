// The one text codec of the screen and the list: which character a byte of text stands for.
// Source literals are UTF-8; the sheet font takes cp1252 bytes with some Greek symbols in place
// of Latin letters; the list font takes cp850 bytes with its own symbols.
#pragma once

#include <string>
#include <vector>

// Plain code page 850 (bytes below 0x80 are ASCII).
unsigned CP850_Code_Point(unsigned char byte);
// A byte of the list font as the list viewer draws it: cp850 letters, the symbols the list font
// shows in place of some cp850 glyphs (Greek letters, relation signs, arrows); control bytes blank.
unsigned List_Font_Code_Point(unsigned char byte);
// The character whose advance measures a list byte in the list layout: cp850 with the list
// font's arrow, diameter, n-ary sum, infinity, relation signs and cube (the list layout's
// metrics; DEL measures as the replacement glyph).
unsigned List_Measure_Code_Point(unsigned char byte);
// A byte of the sheet font: cp1252 with the symbols 0xC0 gamma, 0xE0 alpha, 0xB0 theta,
// 0xC5 lambda, 0xC7 nu, 0xC6 mu, 0xA3 Delta, 0xCB rho, 0xBB beta, 0xC1 eta. 0 for the five
// bytes cp1252 leaves free.
unsigned Screen_Byte_Code_Point(unsigned char byte);
// Length of a well-formed UTF-8 sequence at s (at most n bytes) with its code point; 0 when none.
int UTF8_Sequence(const unsigned char* s, int n, unsigned* code_point);
// Characters of screen text: each well-formed UTF-8 sequence as one character, every other
// byte as a byte of the sheet font. n < 0: up to the terminating zero.
std::vector<unsigned> Decode_Screen_Text(const char* text, int n);
// Bytes of the first n characters of screen text, as Decode_Screen_Text counts them (all of it
// when it has fewer).
int Screen_Text_Prefix_Bytes(const char* text, int n);
// The same with every other byte a byte of the font byte_code_point reads (the list font's or
// the sheet font's).
std::vector<unsigned> Decode_Text(const char* text, int n, unsigned (*byte_code_point)(unsigned char));
// Desktop text (UTF-8) as characters; a byte outside any well-formed sequence stands for broken,
// or is dropped when broken is 0.
std::vector<unsigned> Decode_UTF8(const std::string& text, unsigned broken);
void Append_UTF8(std::string* out, unsigned code_point);
std::string UTF8_Of(const std::vector<unsigned>& code_points);
// Screen text (UTF-8 or sheet-font bytes) as UTF-8.
std::string UTF8_Of_Screen_Text(const std::string& text);
