// Which refusals of the database are a state of the installation (the server
// gone, the disk full, the file read-only) rather than a fault of a statement.
#include "core/db/DatabaseFault.h"
#include <cerrno>
#include <gtest/gtest.h>
#include <ibase.h>

// The engine's codes alone do not settle the cause. A full disk and a read-only file both arrive
// as isc_io_error with isc_io_write_err, and only the system's number separates them: ENOSPC and
// EFBIG mean full, EPERM and EROFS read-only. A lost connection is recognised from the engine's
// codes even without a system number. An I/O error with EIO stays None, like the faults of a
// statement.
TEST(DatabaseFault, CausesFromTheEnginesCodesAndTheSystemsErrorNumber) {
    const struct {
        const char* what;
        QVector<long> codes;
        QVector<int> osErrors;
        DbFault fault;
    } cases[] = {
        {"server stopped while attached", {isc_network_error, isc_net_write_err}, {EPIPE}, DbFault::ConnectionLost},
        {"server gone at attach", {isc_network_error, isc_net_connect_err}, {ECONNREFUSED}, DbFault::ConnectionLost},
        {"reading from a dead connection", {isc_net_read_err}, {}, DbFault::ConnectionLost},
        {"server shutting down", {isc_shutdown}, {}, DbFault::ConnectionLost},
        {"silent server given up", {isc_connect_reject}, {}, DbFault::ConnectionLost},
        {"disk full", {isc_io_error, isc_io_write_err}, {ENOSPC}, DbFault::DiskFull},
        {"file-size limit", {isc_io_error, isc_io_write_err}, {EFBIG}, DbFault::DiskFull},
        {"immutable file", {isc_io_error, isc_io_write_err}, {EPERM}, DbFault::ReadOnly},
        {"read-only file system", {isc_io_error, isc_io_write_err}, {EROFS}, DbFault::ReadOnly},
        {"database marked read-only", {isc_read_only_database}, {}, DbFault::ReadOnly},
        {"syntax error", {335544569L /* dsql_error */}, {}, DbFault::None},
        {"lock conflict", {335544345L /* lock_conflict */}, {}, DbFault::None},
        {"other I/O error", {isc_io_error}, {EIO}, DbFault::None},
    };
    for (const auto& c : cases) EXPECT_EQ(classifyDbFault(c.codes, c.osErrors), c.fault) << c.what;
    // Each real fault has a text to show, and None has an empty one.
    for (DbFault f : {DbFault::ConnectionLost, DbFault::DiskFull, DbFault::ReadOnly}) EXPECT_FALSE(dbFaultText(f).isEmpty());
    EXPECT_TRUE(dbFaultText(DbFault::None).isEmpty());
}
