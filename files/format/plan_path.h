#pragma once
// The plan's name as its file's first line carries it: the file name without
// folder, cut before its first full stop.

#include <string>
#include <string_view>

namespace skw {

// The last component of a path: the text after the last "/" or "\" (empty
// when the path ends with one); without either, the text after a drive
// prefix such as "D:" (a colon as second character); else the text itself.
std::string_view FileNameFromPath(std::string_view path);

// The text before its first "."; the empty text when there is no "." at all.
std::string_view StripExtension(std::string_view name);

// StripExtension(FileNameFromPath(path)): the name line of a plan saved there.
std::string planNameFromPath(std::string_view path);

}  // namespace skw
