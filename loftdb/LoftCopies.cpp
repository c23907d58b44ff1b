#include "LoftCopies.h"
#include "Connection.h"
#include "CorvaneError.h"
#include "FileOps.h"
#include "Query.h"

namespace LoftCopies {

QString loftName(int n) {
    return QStringLiteral("corvan%1.mdb").arg(n);
}

bool opens(const QString& path) {
    if (!FileOps::exists(path))
        return false;
    try {
        Connection c;
        c.Open(path);
        Query q(c);
        q.setSQL(QStringLiteral("select * from params"));
        q.Open();
        q.Close();
        c.Close();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool copyFiles(const QStringList& names, const QString& from, const QString& to) {
    for (const QString& name : names)
        if (!FileOps::copyFile(from + name, to + name, false))
            return false;
    return FileOps::syncFolder(to);
}

} // namespace LoftCopies

SafetyCopies::SafetyCopies(const QString& folder) : m_folder(folder) {}

QString SafetyCopies::safetyName(int n) {
    static const char* const ext[] = {"mdw", "mdx", "mdy", "mdz"};
    return QStringLiteral("corvan.") + QLatin1String(ext[n]);
}

bool SafetyCopies::setAside() {
    for (int n = 0; n < 4; ++n) {
        m_existed[n] = FileOps::exists(loft(n));
        m_made[n] = false;
    }
    m_armed = true;
    for (int n = 0; n < 4; ++n) {
        if (!m_existed[n])
            continue;
        // A copy from an earlier restore is out of date once this loft replaces it.
        if (FileOps::exists(safety(n)) && !FileOps::deleteFile(safety(n))) {
            rollBack();
            return false;
        }
        if (!FileOps::renameFile(loft(n), safety(n))) {
            rollBack();
            return false;
        }
        m_made[n] = true;
    }
    return FileOps::syncFolder(m_folder) || (rollBack(), false);
}

bool SafetyCopies::putBackMissing() {
    bool ok = true;
    for (int n = 0; n < 4; ++n)
        if (m_made[n] && !FileOps::exists(loft(n)))
            ok = FileOps::copyFile(safety(n), loft(n), true) && ok;
    return FileOps::syncFolder(m_folder) && ok;
}

bool SafetyCopies::rollBack() {
    if (!m_armed)
        return true;
    bool ok = true;
    for (int n = 0; n < 4; ++n) {
        if (m_made[n]) {
            if (FileOps::exists(loft(n)))
                FileOps::deleteFile(loft(n));
            if (FileOps::renameFile(safety(n), loft(n)))
                m_made[n] = false;
            else
                ok = false;
        } else if (!m_existed[n] && FileOps::exists(loft(n))) {
            FileOps::deleteFile(loft(n));
        }
    }
    FileOps::syncFolder(m_folder);
    if (ok)
        m_armed = false;
    return ok;
}
