#pragma once
// Keeps what is typed or pasted into an edit within its database column,
// counted in CP949 bytes; longer input is cut between characters as it comes.
class QLineEdit;

void LimitToColumn(QLineEdit* edit, int maxBytes);
