/*
 * Fills a combo box from its own copy of the customers and translates between list positions and
 * customer numbers. Items and customers_ share one index, so their order must stay the same.
 */
#include "ui/common/CustomerPicker.h"

CustomerPicker::CustomerPicker(const QList<CustomerRecord>& customers, QWidget* parent)
    : QComboBox(parent), customers_(customers) {
    setObjectName(QStringLiteral("customerPicker"));
    for (const CustomerRecord& c : customers_) addItem(c.name);
    setCurrentIndex(-1);
}

const CustomerRecord* CustomerPicker::recordAt(int index) const {
    // The pointer leads into customers_, so it must not outlive the picker.
    return index >= 0 && index < customers_.size() ? &customers_[index] : nullptr;
}

int CustomerPicker::seqAt(int index) const {
    const CustomerRecord* c = recordAt(index);
    return c ? c->seq : 0;
}

int CustomerPicker::indexOf(int seq) const {
    if (seq == 0) return -1;
    for (int i = 0; i < customers_.size(); ++i)
        if (customers_[i].seq == seq) return i;
    return -1;
}
