#pragma once
// The password check of the logged operator accounts (operatorAccounts).
#include <QString>

// Operator password of account k (0-based position in operatorAccounts).
bool checkOperatorPassword(int k, const QString& text);
