#pragma once
// Names and versions as the update accepts them.
#include <QString>
#include <optional>

// A plain file name: not empty, no path separator, no "..", no control
// character, not "." — so that a listed name can only ever mean a file in
// the program directory itself.
bool isPlainFileName(const QString& name);

// A version text that can stand in the list: not empty, short, printable,
// without the list's separators.
bool isListableVersion(const QString& version);

// Dotted numeric versions ("1.2.10") compared part by part, missing parts
// counting as 0: below 0, 0 or above 0 as a is older, equal or newer than b.
// Empty when either is not such a version.
std::optional<int> compareVersions(const QString& a, const QString& b);

// Whether the offered version should replace the installed one: not when the
// texts are equal, and not when both are numeric and the offer is not newer
// (an older signed release served again must not take the place of a newer one).
bool isNewerOffer(const QString& installed, const QString& offered);
