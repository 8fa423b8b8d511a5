// The help file and its layout, as the help viewer (Helpview in prop_sheet.h) shows it.
#pragma once

#include <string>
#include <vector>

struct Help_Topic {
    std::string name, title;
    std::vector<std::string> paragraphs;  // bullets as their own paragraphs, "• " first
};
// One word on a laid-out line: x from the line's start, the topic it links to (empty: none).
struct Help_Run {
    std::string text, link;
    int x;
};

std::vector<Help_Topic> Parse_Help_File(const std::string& text);
// The topics of the help file that Init_Helpview named, its name found without regard to case; none
// when it is missing or refused (no regular file, larger than 4 MiB), and then problem (may be null)
// names the file and what is wrong with it: "Hilfedatei kann nicht geöffnet werden: /p/ZADA_168.HLP
// (ist keine gewöhnliche Datei, sondern eine benannte Pipe)".
std::vector<Help_Topic> Load_Help(std::string* problem = nullptr);
const Help_Topic* Find_Help_Topic(const std::vector<Help_Topic>& topics, const std::string& name);
// What an unknown topic shows: its name and the list of topics as links.
Help_Topic Unknown_Help_Topic(const std::vector<Help_Topic>& topics, const std::string& name);
// What the viewer shows for the topic name: the topic of the help file; when the file could not be
// read (problem, as Load_Help named it), "Hilfedatei nicht lesbar" with the problem; else the
// unknown topic.
Help_Topic Shown_Help_Topic(const std::vector<Help_Topic>& topics, const std::string& problem, const std::string& name);
// Lines of at most width pixels in the normal font, a blank line after each paragraph.
std::vector<std::vector<Help_Run>> Layout_Help_Topic(const Help_Topic& topic, int width);
