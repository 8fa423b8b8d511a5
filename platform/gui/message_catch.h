// Caught messages, this stand-in's own: while a catch stands (the innermost one, when they nest),
// PrintMessage hands its text to the catch alone and shows and writes nothing. A check that tells
// what it finds in boxes then gives the program its words, to show where they belong.
#pragma once

#include <string>
#include <vector>

class Message_Catch {
public:
    Message_Catch();
    ~Message_Catch();
    Message_Catch(const Message_Catch &) = delete;
    Message_Catch &operator=(const Message_Catch &) = delete;
    // The texts caught, in their order, each as PrintMessage was given it.
    const std::vector<std::string> &Texts() const { return texts; }
    void Take(const char *text) { texts.emplace_back(text ? text : ""); }

private:
    std::vector<std::string> texts;
    Message_Catch *outer;
};
