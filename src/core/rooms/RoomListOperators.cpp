// Operator accounts: the four Emp rows with Seq 1 to 4.
#include "core/base/SqlLiterals.h"
#include "core/rooms/RoomList.h"

void RoomList::setOperatorPassword(int number, const QString& stored) {
    // The stored form never holds a single quote, so SqlText leaves it whole.
    tryWrite(QStringLiteral("Update Emp Set Pass = ") + sqlText(stored) + QStringLiteral(" Where Seq = ") +
             QString::number(number));
}
