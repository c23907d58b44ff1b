#pragma once
#include <QString>

// A second, hidden name for a file (".~corvane-old.name.XXXXXX" beside it, see PartialFiles: a hard
// link, or a copy where the file system has no links), so that the file can come back after a run has put
// another in its place. Dropped without putBack(), the second name goes and the file stays as the run left
// it. The path may be a Windows or a host path.
class KeptFile {
public:
    // Keeps the file at path when there is one; kept() says whether that worked.
    explicit KeptFile(const QString& path);
    ~KeptFile(); // drops the second name
    KeptFile(const KeptFile&) = delete;
    KeptFile& operator=(const KeptFile&) = delete;

    bool kept() const { return !m_aside.isEmpty(); }
    // Brings the kept content back under the file's name when another file has taken it; a name
    // still holding the kept file is left alone. True when the name holds the kept content after
    // it (or nothing was kept). The second name is gone either way.
    bool putBack();
    void drop();

    // The second name for the file at hostPath, made beside it; empty on failure.
    static QString keepBeside(const QString& hostPath);

private:
    QString m_path; // host path
    QString m_aside;
};
