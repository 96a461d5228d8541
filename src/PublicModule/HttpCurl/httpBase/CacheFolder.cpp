#include "PublicModule/HttpCurl/httpBase/CacheFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
// Each level of a folder being removed holds a descriptor; a deeper one is left standing.
constexpr int kMaxDepth = 32;
// Names tried for a file being written before the write gives up.
constexpr int kTemporaryTries = 8;

bool removeAt(int dirFd, const char* szName, int nDepth);

// The names in the folder open at fd, which this closes; false when it cannot be read.
bool namesIn(int fd, std::vector<std::string>& names)
{
    DIR* pDir = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (!pDir) {
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    while (const dirent* pEntry = ::readdir(pDir))
        if (std::strcmp(pEntry->d_name, ".") != 0 && std::strcmp(pEntry->d_name, "..") != 0)
            names.emplace_back(pEntry->d_name);
    ::closedir(pDir);
    return true;
}

// Removes what the folder at the name holds, working through the folder's own descriptor.
bool emptyFolderAt(int dirFd, const char* szName, int nDepth)
{
    const int fd = ::openat(dirFd, szName, kFolderFlags);
    std::vector<std::string> names;
    bool bEmptied = fd >= 0 && namesIn(::openat(fd, ".", kFolderFlags), names);
    for (const std::string& strName : names)
        bEmptied = removeAt(fd, strName.c_str(), nDepth + 1) && bEmptied;
    if (fd >= 0)
        ::close(fd);
    return bEmptied;
}

bool removeAt(int dirFd, const char* szName, int nDepth)
{
    struct stat info;
    if (::fstatat(dirFd, szName, &info, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    const bool bFolder = S_ISDIR(info.st_mode);
    if (bFolder && (nDepth >= kMaxDepth || !emptyFolderAt(dirFd, szName, nDepth)))
        return false;
    return ::unlinkat(dirFd, szName, bFolder ? AT_REMOVEDIR : 0) == 0 || errno == ENOENT;
}

// The owners CacheFolder::expectOwners names.
std::atomic<uid_t> s_fileOwner{::getuid()};
std::atomic<uid_t> s_folderOwner{::getuid()};

bool isOwnFolder(const struct stat& info)
{
    return S_ISDIR(info.st_mode) && info.st_uid == s_folderOwner;
}

int openOwnFolder(int parentFd, const char* szName)
{
    const int fd = ::openat(parentFd, szName, kFolderFlags);
    struct stat info;
    if (fd >= 0 && ::fstat(fd, &info) == 0 && isOwnFolder(info))
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

// The folder at the name, made anew when what stands there is not a folder of this user.
// Only such a thing is removed: a folder another download has just made stays. One thread
// at a time, as saves run on several: a thread that saw the link another has just replaced
// would otherwise remove the new folder with what is being written in it.
int ownFolderAt(int parentFd, const char* szName)
{
    static std::mutex s_making;
    const std::lock_guard<std::mutex> lock(s_making);
    const int fd = openOwnFolder(parentFd, szName);
    if (fd >= 0)
        return fd;
    struct stat info;
    if (::fstatat(parentFd, szName, &info, AT_SYMLINK_NOFOLLOW) == 0 && !isOwnFolder(info) &&
        !removeAt(parentFd, szName, 0))
        return -1;
    if (::mkdirat(parentFd, szName, S_IRWXU) != 0 && errno != EEXIST)
        return -1;
    return openOwnFolder(parentFd, szName);
}

// The names of the folders below the one it is safe to start from (qstrBase): the program
// folder, which the caches are in, or else the folder's parent.
QStringList namesBelowBase(const QString& qstrFolder, QString& qstrBase)
{
    const QString qstrPath = QDir::cleanPath(qstrFolder);
    if (CacheFolder::isBelowProgram(qstrPath)) {
        qstrBase = QCoreApplication::applicationDirPath();
        return qstrPath.mid(qstrBase.size() + 1).split(QLatin1Char('/'));
    }
    const int nSlash = qstrPath.lastIndexOf(QLatin1Char('/'));
    qstrBase = nSlash > 0 ? qstrPath.left(nSlash) : QStringLiteral("/");
    return {qstrPath.mid(nSlash + 1)};
}

constexpr int kTemporaryDigits = 16;

// A fixed-length name for a file being written that is new: O_EXCL refuses one that is
// taken, and a second writer of the same target picks its own.
QString temporaryName()
{
    return QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate64(), kTemporaryDigits,
                                         16, QLatin1Char('0'));
}

// Whether the name is one temporaryName gives.
bool isTemporaryName(const std::string& strName)
{
    const auto isHex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    return strName.size() == 1 + kTemporaryDigits + 4 && strName.front() == '.' &&
           std::all_of(strName.begin() + 1, strName.end() - 4, isHex) &&
           strName.compare(1 + kTemporaryDigits, 4, ".tmp") == 0;
}

// Whether the file just made at the name is the write's own: locked, so that no removal of
// leftovers takes it from now on, and still the file at the name, not removed by one that
// locked it first. Where the file system has no locks, no removal takes a file either.
bool ownsNewFile(int dirFd, const char* szName, int fd)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return errno != EWOULDBLOCK;
    struct stat held;
    struct stat atName;
    return ::fstat(fd, &held) == 0 && ::fstatat(dirFd, szName, &atName, AT_SYMLINK_NOFOLLOW) == 0 &&
           held.st_dev == atName.st_dev && held.st_ino == atName.st_ino;
}

// Removes the file at the name when it is a regular file of the user that no write holds
// locked. Looked at before opening, so that nothing else planted there is ever opened.
void removeUnheld(int dirFd, const char* szName)
{
    struct stat info;
    if (::fstatat(dirFd, szName, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
        !CacheFolder::isUsersFile(info))
        return;
    const int fd = ::openat(dirFd, szName, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    if (::fstat(fd, &info) == 0 && CacheFolder::isUsersFile(info) &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlinkat(dirFd, szName, 0);
    ::close(fd);
}

bool writeAll(int fd, const QByteArray& content)
{
    const char* pNext = content.constData();
    for (qint64 nLeft = content.size(); nLeft > 0;) {
        const ssize_t nWritten = ::write(fd, pNext, std::size_t(nLeft));
        if (nWritten < 0 && errno == EINTR)
            continue;
        if (nWritten <= 0)
            return false;
        pNext += nWritten;
        nLeft -= nWritten;
    }
    return true;
}

// What the disk refuses only when syncing (a full disk) is a failed write; a file system
// that cannot sync at all says EINVAL.
bool synced(int fd)
{
    return ::fsync(fd) == 0 || errno == EINVAL;
}

// Reads to the end a file of at most nMaxBytes, counting the size it had when looked at (a
// larger one is never read) or what has come, as it may have grown since.
CacheFolder::Read readAtMost(int fd, qint64 nSize, qint64 nMaxBytes, QByteArray& content)
{
    QByteArray bytes;
    char chunk[16384];
    for (qint64 nThere = nSize; nThere <= nMaxBytes;
         nThere = std::max(nSize, qint64(bytes.size()))) {
        if (bytes.capacity() < nSize)
            bytes.reserve(int(nSize));
        const ssize_t nRead = ::read(fd, chunk, sizeof chunk);
        if (nRead < 0 && errno == EINTR)
            continue;
        if (nRead < 0)
            return CacheFolder::Read::Refused;
        if (nRead == 0) {
            content.swap(bytes);
            return CacheFolder::Read::Whole;
        }
        bytes.append(chunk, int(nRead));
    }
    return CacheFolder::Read::TooLarge;
}

} // namespace

void CacheFolder::expectOwners(uid_t nFileOwner, uid_t nFolderOwner)
{
    s_fileOwner = nFileOwner;
    s_folderOwner = nFolderOwner;
}

bool CacheFolder::isUsersFile(const struct stat& info)
{
    return S_ISREG(info.st_mode) && info.st_uid == s_fileOwner;
}

bool CacheFolder::isBelowProgram(const QString& qstrFolder)
{
    const QString qstrProgram = QCoreApplication::applicationDirPath();
    return !qstrProgram.isEmpty() &&
           QDir::cleanPath(qstrFolder).startsWith(qstrProgram + QLatin1Char('/'));
}

QString CacheFolder::partPathOf(const QString& qstrPath)
{
    const int nSlash = qstrPath.lastIndexOf(QLatin1Char('/'));
    return qstrPath.left(nSlash) + QStringLiteral(".parts") + qstrPath.mid(nSlash);
}

QString CacheFolder::fileNameOf(const QString& qstrAddress)
{
    const int nSlash = qstrAddress.lastIndexOf(QLatin1Char('/'));
    const QString qstrName = nSlash < 0 ? QString() : qstrAddress.mid(nSlash + 1);
    return isFileName(qstrName) ? qstrName : QString();
}

bool CacheFolder::isFileName(const QString& qstrName)
{
    return !qstrName.isEmpty() && qstrName != QLatin1String(".") &&
           qstrName != QLatin1String("..") && !qstrName.contains(QLatin1Char('/')) &&
           !qstrName.contains(QChar::Null);
}

CacheFolder::CacheFolder(const QString& qstrFolder, bool bMake)
{
    QString qstrBase;
    const QStringList names = namesBelowBase(qstrFolder, qstrBase);
    int fd = ::open(QFile::encodeName(qstrBase).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (const QString& qstrName : names) {
        if (fd < 0)
            return;
        const QByteArray name = QFile::encodeName(qstrName);
        int nNext = -1;
        if (isFileName(qstrName))
            nNext = bMake ? ownFolderAt(fd, name.constData()) : openOwnFolder(fd, name.constData());
        ::close(fd);
        fd = nNext;
    }
    m_fd = fd;
}

CacheFolder::~CacheFolder()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool CacheFolder::takes(const QString& qstrName) const
{
    return isOpen() && isFileName(qstrName);
}

bool CacheFolder::look(const QString& qstrName, struct stat& info) const
{
    if (!takes(qstrName))
        return false;
    const QByteArray name = QFile::encodeName(qstrName);
    return ::fstatat(m_fd, name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0;
}

bool CacheFolder::remove(const QString& qstrName) const
{
    return takes(qstrName) && removeAt(m_fd, QFile::encodeName(qstrName).constData(), 0);
}

int CacheFolder::open(const QString& qstrName, int nFlags, mode_t nMode) const
{
    if (!takes(qstrName))
        return -1;
    const QByteArray name = QFile::encodeName(qstrName);
    return ::openat(m_fd, name.constData(), nFlags | O_NOFOLLOW | O_CLOEXEC, nMode);
}

bool CacheFolder::rename(const QString& qstrFrom, const CacheFolder& target,
                         const QString& qstrTo) const
{
    if (!takes(qstrFrom) || !target.takes(qstrTo))
        return false;
    const QByteArray from = QFile::encodeName(qstrFrom);
    return ::renameat(m_fd, from.constData(), target.m_fd,
                      QFile::encodeName(qstrTo).constData()) == 0;
}

CacheFolder::Read CacheFolder::read(const QString& qstrName, qint64 nMaxBytes,
                                   QByteArray& content) const
{
    if (!takes(qstrName))
        return Read::Missing;
    const int fd = open(qstrName, O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return errno == ENOENT ? Read::Missing : Read::Refused;
    struct stat info;
    Read result = Read::Refused;
    if (::fstat(fd, &info) == 0 && isUsersFile(info))
        result = readAtMost(fd, info.st_size, nMaxBytes, content);
    ::close(fd);
    return result;
}

bool CacheFolder::replace(const QString& qstrFrom, const QString& qstrTo) const
{
    return rename(qstrFrom, *this, qstrTo) ||
           (errno == EISDIR && remove(qstrTo) && rename(qstrFrom, *this, qstrTo));
}

bool CacheFolder::write(const QString& qstrName, const QByteArray& content, mode_t nMode) const
{
    if (!takes(qstrName))
        return false;
    for (int nTry = 0; nTry < kTemporaryTries; ++nTry) {
        const QString qstrTemporary = temporaryName();
        const int fd = open(qstrTemporary, O_WRONLY | O_CREAT | O_EXCL, nMode);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return false;
        if (!ownsNewFile(m_fd, QFile::encodeName(qstrTemporary).constData(), fd)) {
            ::close(fd);
            continue;
        }
        // The mode as asked, whatever the umask.
        const bool bSaved = ::fchmod(fd, nMode) == 0 && writeAll(fd, content) && synced(fd) &&
                            replace(qstrTemporary, qstrName);
        if (!bSaved)
            remove(qstrTemporary);
        // Closed, and so unlocked, only once its name is gone.
        ::close(fd);
        return bSaved;
    }
    return false;
}

void CacheFolder::removeLeftovers() const
{
    std::vector<std::string> names;
    if (isOpen())
        namesIn(::openat(m_fd, ".", kFolderFlags), names);
    for (const std::string& strName : names)
        if (isTemporaryName(strName))
            removeUnheld(m_fd, strName.c_str());
}
