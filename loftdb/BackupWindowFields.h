#pragma once

// The fields of the backup and restore window (form variable Backupfrm) that the loft selection and
// the main window set and read around showing it. The window class derives from TForm and from this;
// until it exists the callers find no "Backupfrm" and offer nothing that needs it.
class BackupWindowFields {
public:
    virtual ~BackupWindowFields() = default;

    // Set by the caller before showing: true only for the loft selection's recovery from disk.
    bool StartupRecovery = false;
    // Written by a restore in start-up recovery mode: true when it succeeded and every copy opened.
    bool Restored = false;
};
