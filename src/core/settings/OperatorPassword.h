#pragma once
// The password check of the logged operator accounts (OperatorAccounts).
#include <QString>

// Operator password of account k (0-based position in OperatorAccounts).
bool CheckOperatorPassword(int k, const QString& text);
