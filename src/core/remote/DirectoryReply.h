#pragma once
// The directory service's answer to a login: a comma-separated list of
// name=value entries (an entry in double quotes may hold commas), or a text
// holding "nouser" for an ID it does not know.
#include <QByteArray>
#include <QString>

struct DirectoryReply {
    bool unknownId = false;
    QString dir;       // program folder of the business computer
    QString publicIp;  // enciphered address (Base64)
    QString pass;      // enciphered password (Base64)
    int screen = 1024; // screen width of the business computer
};

// Some services send the "+" of Base64 as a space (form decoding on their
// side); the enciphered fields get their "+" back, the other fields keep
// their spaces (a folder may hold one).
DirectoryReply parseDirectoryReply(const QByteArray& body);
