#pragma once
// The arithmetic and the texts of a random character request: the level and
// class draws and the confirmation. The dialog's RandomCharGen puts them
// together (random_generator_form.cpp).

#include <string>

#include "rules/core/char_class.h"

namespace skw {

// A level from a uniform draw 0 <= r < 1: 1 to 99. The generator draws again
// until it has 12 or more.
int levelOfDraw(double r);

// The class roll from a uniform draw: 1 to 1000.
int classRollOfDraw(double r);

// The class whose band holds a roll of 1 to 1000: Amazon 1-199, Barbarian
// 200-399, Necromancer 400-599, Paladin 600-799, Sorceress 800-1000.
CharClass classOfRoll(int roll);

// The Yes/No question that names the request.
std::string generatorConfirmation(const std::string& className, int level);

inline constexpr const char* kGeneratorTitle = "Character Generator";

// The note shown when a class has no window to build it in yet.
std::string classNotReadyText(const std::string& className);

}  // namespace skw
