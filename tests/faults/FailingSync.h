#pragma once

// Failures of fsync and close, which no file system of a test can be made to produce on cue (a
// lost NFS server, a disk that fails its write-back). This executable's own fsync and close
// stand in for the C library's: unarmed they pass every call through, armed they fail as the
// kernel would, after doing the real work.
namespace FailingSync {

// errno of every fsync from now on; 0 passes them through.
void FailSync(int code);
// errno of the close of a descriptor that was synced; 0 passes them through.
void FailCloseAfterSync(int code);

} // namespace FailingSync
