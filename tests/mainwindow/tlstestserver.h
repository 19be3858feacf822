// A TLS server on 127.0.0.1 for the text-to-speech client's tests, with a
// certificate authority and a server certificate made afresh for each run
// (nothing is stored but the CA's certificate in the test's own folder).
// Each connection reads one request head, answers with the reply chosen for
// its path and closes.
#pragma once

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <thread>

namespace tlstest {

// Makes a throwaway authority and a server certificate signed by it, then serves canned HTTP
// replies over TLS from one background thread. The Server constructor builds both certificates,
// binds the socket and starts run(), which accepts connections one at a time and hands each to
// serve(). Replies and recorded requests are shared with the test's thread under m_mutex, while
// the stop flag and the connection count are atomic. A test checks isOk() first, then gives its
// client the file from writeCaFile() and the number from port().
struct Certificate {
    EVP_PKEY *key = nullptr;
    X509 *cert = nullptr;
    ~Certificate()
    {
        X509_free(cert);
        EVP_PKEY_free(key);
    }
};

inline void addExtension(X509 *cert, X509 *issuer, int nid, const char *value)
{
    X509V3_CTX ctx;
    // No configuration database is attached, so `value` must be complete in itself and cannot
    // refer to a section of a config file.
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION *ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    X509_add_ext(cert, ext, -1);
    // X509_add_ext() stored a copy, so this one is still ours to free.
    X509_EXTENSION_free(ext);
}

// issuer null: a self-signed authority.
inline bool makeCertificate(Certificate *out, const char *commonName, const Certificate *issuer,
                            const char *subjectAltName)
{
    // Both go into `out` at once, so that ~Certificate frees whichever was made when the other
    // fails.
    out->key = EVP_EC_gen("P-256");
    out->cert = X509_new();
    if (!out->key || !out->cert)
        return false;
    // Counts through the whole process: the authorities of several servers share one name, and
    // issuer plus serial number should still tell certificates apart.
    static long serial = 1;
    // The field counts from zero: 2 means X.509 v3, the version that allows extensions.
    X509_set_version(out->cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(out->cert), serial++);
    // Starts an hour back, so that a slightly slow clock does not find the certificate not yet
    // valid.
    X509_gmtime_adj(X509_getm_notBefore(out->cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(out->cert), 24 * 3600);
    X509_set_pubkey(out->cert, out->key);
    X509_NAME *name = X509_get_subject_name(out->cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>(commonName), -1,
                               -1, 0);
    // A self-signed certificate takes its own subject as issuer, so the subject name must be
    // filled in before this.
    X509 *issuerCert = issuer ? issuer->cert : out->cert;
    X509_set_issuer_name(out->cert, X509_get_subject_name(issuerCert));
    if (!issuer) {
        addExtension(out->cert, issuerCert, NID_basic_constraints, "critical,CA:TRUE");
        addExtension(out->cert, issuerCert, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        addExtension(out->cert, issuerCert, NID_basic_constraints, "critical,CA:FALSE");
        addExtension(out->cert, issuerCert, NID_subject_alt_name, subjectAltName);
    }
    // Signing comes last because the signature covers everything set above. X509_sign() returns
    // the signature's size, 0 on failure.
    return X509_sign(out->cert, issuer ? issuer->key : out->key, EVP_sha256()) > 0;
}

inline bool writePem(const Certificate &c, const QString &path)
{
    FILE *f = std::fopen(path.toLocal8Bit().constData(), "w");
    if (!f)
        return false;
    const bool ok = PEM_write_X509(f, c.cert) == 1;
    std::fclose(f);
    return ok;
}

class Server
{
public:
    // altNames: the server certificate's subject alternative names.
    explicit Server(const char *altNames = "DNS:localhost,IP:127.0.0.1")
    {
        // The server certificate is made only once the authority exists, since it is signed with
        // the authority's key.
        m_ok = makeCertificate(&m_ca, "Pavolen test CA", nullptr, nullptr)
            && makeCertificate(&m_leaf, "localhost", &m_ca, altNames);
        m_ctx = SSL_CTX_new(TLS_server_method());
        m_ok = m_ok && m_ctx && SSL_CTX_use_certificate(m_ctx, m_leaf.cert) == 1
            && SSL_CTX_use_PrivateKey(m_ctx, m_leaf.key) == 1;
        m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        // sin_port stays 0, so the system picks a free port; getsockname() below reads the chosen
        // one back into `address`.
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        m_ok = m_ok && m_listen >= 0 && ::bind(m_listen, reinterpret_cast<sockaddr *>(&address), length) == 0
            && ::listen(m_listen, 8) == 0
            && getsockname(m_listen, reinterpret_cast<sockaddr *>(&address), &length) == 0;
        m_port = ntohs(address.sin_port);
        // Started last: the thread uses the socket and the context set up above.
        if (m_ok)
            m_thread = std::thread([this] { run(); });
    }
    ~Server()
    {
        // Stop and join before closing anything the thread uses. An idle run() notices within
        // about 20 ms; one that is serving finishes its connection first.
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_listen >= 0)
            ::close(m_listen);
        SSL_CTX_free(m_ctx);
    }

    bool isOk() const { return m_ok; }
    int port() const { return m_port; }
    bool writeCaFile(const QString &path) const { return writePem(m_ca, path); }

    // The reply for requests whose path starts with `path`.
    void setReply(const QByteArray &path, const QByteArray &reply)
    {
        QMutexLocker lock(&m_mutex);
        m_replies[path] = reply;
    }
    QList<QByteArray> requests() const
    {
        QMutexLocker lock(&m_mutex);
        return m_requests;
    }
    // Counted at accept, before the handshake: a client that refuses the certificate raises this
    // but adds nothing to requests().
    int connections() const { return m_connections; }

    static QByteArray httpReply(const QByteArray &status, const QByteArray &contentType, const QByteArray &body,
                                const QByteArray &extraHeaders = QByteArray())
    {
        // Each line in extraHeaders must end with its own "\r\n", because the blank line that
        // closes the head follows directly.
        return "HTTP/1.1 " + status + "\r\nContent-Type: " + contentType + "\r\nContent-Length: "
            + QByteArray::number(body.size()) + "\r\n" + extraHeaders + "\r\n" + body;
    }

private:
    void run()
    {
        while (!m_stop) {
            pollfd p{m_listen, POLLIN, 0};
            // The short timeout lets the loop look at m_stop again instead of blocking in
            // accept().
            if (poll(&p, 1, 20) <= 0)
                continue;
            const int fd = ::accept(m_listen, nullptr, nullptr);
            if (fd < 0)
                continue;
            ++m_connections;
            serve(fd);
            ::close(fd);
        }
    }

    void serve(int fd)
    {
        // A client that connects and then stays silent makes the read fail after 5 seconds, so it
        // cannot hold the only thread, and the destructor's join, for good.
        timeval tv{5, 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        SSL *ssl = SSL_new(m_ctx);
        SSL_set_fd(ssl, fd);
        if (SSL_accept(ssl) == 1) {
            QByteArray request;
            char buffer[4096];
            // The head may arrive in several pieces. If the client stops early, what came so far
            // is still recorded and answered.
            while (!request.contains("\r\n\r\n")) {
                const int n = SSL_read(ssl, buffer, sizeof buffer);
                if (n <= 0)
                    break;
                request.append(buffer, n);
            }
            QByteArray reply = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n";
            {
                QMutexLocker lock(&m_mutex);
                m_requests.append(request);
                // "GET /token HTTP/1.1" splits into three parts and part 1 is "/token"; value()
                // gives an empty array when there is no such part.
                const QByteArray target = request.split(' ').value(1);
                // Keys come in ascending order and the last match wins, so the longest prefix
                // decides: with "/a" and "/a/b" set, "/a/b/c" gets the reply of "/a/b".
                for (auto it = m_replies.cbegin(); it != m_replies.cend(); ++it)
                    if (target.startsWith(it.key()))
                        reply = it.value();
            }
            SSL_write(ssl, reply.constData(), reply.size());
            SSL_shutdown(ssl);
        }
        // OpenSSL's error queue belongs to the thread, so a failed handshake would otherwise leave
        // its errors for the next connection.
        ERR_clear_error();
        SSL_free(ssl);
    }

    Certificate m_ca;
    Certificate m_leaf;
    SSL_CTX *m_ctx = nullptr;
    int m_listen = -1;
    int m_port = 0;
    bool m_ok = false;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_connections{0};
    std::thread m_thread;
    // Mutable so that the const requests() can lock it.
    mutable QMutex m_mutex;
    QMap<QByteArray, QByteArray> m_replies;
    QList<QByteArray> m_requests;
};

} // namespace tlstest
