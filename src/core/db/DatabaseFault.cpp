#include "core/db/DatabaseFault.h"
#include <cerrno>
#include <ibase.h>

DbFault classifyDbFault(const QVector<long>& engineCodes, const QVector<int>& osErrors) {
    // The operating system's word is the most precise: the same I/O error
    // of the engine means a full disk or a file that may not be written.
    for (int e : osErrors) {
        switch (e) {
        case ENOSPC: case EFBIG: case EDQUOT: return DbFault::DiskFull;
        case EPERM: case EACCES: case EROFS: return DbFault::ReadOnly;
        default: break;
        }
    }
    for (long c : engineCodes) {
        switch (c) {
        case isc_network_error: case isc_net_read_err: case isc_net_write_err: case isc_net_connect_err:
        case isc_lost_db_connection: case isc_conn_lost: case isc_att_shutdown: case isc_shutdown:
        case isc_shutinprog: case isc_unavailable: case isc_connect_reject: // a silent server, given up by the library
            return DbFault::ConnectionLost;
        case isc_read_only_database:
            return DbFault::ReadOnly;
        default: break;
        }
    }
    return DbFault::None;
}

QString dbFaultText(DbFault fault) {
    switch (fault) {
    case DbFault::ConnectionLost: return QStringLiteral("데이터베이스 서버와의 연결이 끊어졌습니다");
    case DbFault::DiskFull: return QStringLiteral("디스크 공간이 부족합니다");
    case DbFault::ReadOnly: return QStringLiteral("데이터베이스 파일에 쓸 수 없습니다(읽기 전용)");
    case DbFault::None: break;
    }
    return {};
}
