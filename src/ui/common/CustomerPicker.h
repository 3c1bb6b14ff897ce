#pragma once
// CustomerPicker: the customer chooser of the settlement and the booking
// ("고객정보"). It lists the customers' names in the lookup's name order, as
// the lookup stood when the dialog opened, and opens with nothing chosen; a
// list position stands for that customer's number.
#include "core/settings/Lookups.h"
#include <QComboBox>

class CustomerPicker : public QComboBox {
    Q_OBJECT
public:
    CustomerPicker(const QList<CustomerRecord>& customers, QWidget* parent);

    // The entry at a list position; nullptr outside the list.
    const CustomerRecord* recordAt(int index) const;
    // The customer's number at a list position; 0 outside the list.
    int seqAt(int index) const;
    // The list position of a customer's number; -1 for 0 or an unlisted number.
    int indexOf(int seq) const;

private:
    QList<CustomerRecord> customers_;
};
