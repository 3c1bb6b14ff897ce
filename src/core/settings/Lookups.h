#pragma once
// The lists the screens pick names from: operator accounts, employees and
// customers, as typed records. One value, owned by the program's composition
// root like the Session and carried by the room list for the domain below
// it; the queries that fill it live with their features (people/, admin/).
#include <QList>
#include <QString>

// A regular guest as the pickers offer it (Member rows above the placeholders).
struct CustomerRecord {
    int seq = 0;
    QString name, phone;
    bool operator==(const CustomerRecord&) const = default;
};

// An employee of the register (Emp rows above the operator accounts).
struct EmployeeRecord {
    int seq = 0;
    QString name;
    bool operator==(const EmployeeRecord&) const = default;
};

// An operator account (Emp rows 1 to 4): its ID and its password as stored.
struct OperatorAccount {
    QString id, storedPassword;
    bool operator==(const OperatorAccount&) const = default;
};

struct Lookups {
    QList<OperatorAccount> operators; // number order: position k is account k + 1
    QList<EmployeeRecord> employees;  // number order
    QList<CustomerRecord> customers;  // name order

    // Position of a customer's number in `customers`; -1 when not listed.
    int customerIndexOf(int seq) const {
        for (int i = 0; i < customers.size(); ++i)
            if (customers[i].seq == seq) return i;
        return -1;
    }
    // Name of a customer's number; empty when not listed.
    QString customerName(int seq) const {
        const int i = customerIndexOf(seq);
        return i < 0 ? QString() : customers[i].name;
    }
};
