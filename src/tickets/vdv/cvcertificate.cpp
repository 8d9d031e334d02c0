/*
 * Parses a certificate from BER data and hands out the modulus, exponent and references in its
 * body. The constructor finds either a plain body, usable at once, or a signature, from which
 * setCaCertificate() must first recover the body with the issuer's key. The getters cut their
 * fields out of what body() returns, which is empty as long as no complete body is available. The
 * static loaders read certificate files by reference and unwrap an enciphered one with the root
 * certificate.
 */
#include "cvcertificate.h"
#include "signaturerecovery_p.h"

#include "tickets/asn1/berelement.h"

#include <QDebug>
#include <QFile>

using namespace Orvane;

enum : uint32_t {
    CertificateTag = 0x7f21,
    PlainBodyTag = 0x5f4e,
    SignatureTag = 0x5f37,
    RemainderTag = 0x5f38,
};

enum : int {
    ProfileOffset = 0,
    CarOffset = 1,
    ChrOffset = 13,
    AlgorithmOffset = 32,
    // Just enough to include the first algorithm byte at offset 32, which modulusOffset() reads.
    MinimumBodySize = 33,
    ExponentSize = 4,
};

static int modulusSizeForProfile(uint8_t profile)
{
    switch (profile) {
    case 3:
        return 192;
    case 4:
        return 128;
    case 7:
        return 248;
    }
    qWarning() << "Unknown certificate profile identifier: " << profile;
    // With 0 for an unknown profile, modulus() comes out empty.
    return 0;
}

// The algorithm identifier is 9 bytes when it starts with 2A (an OID), else 7.
static int modulusOffset(const QByteArray &body)
{
    return AlgorithmOffset + (uint8_t(body.at(AlgorithmOffset)) == 0x2a ? 9 : 7);
}

static int requiredBodySize(const QByteArray &body)
{
    // The profile and algorithm bytes cannot both be read yet, so the minimum stands in for the
    // exact size.
    if (body.size() < MinimumBodySize) {
        return MinimumBodySize;
    }
    // Profile 4 with a 9-byte algorithm identifier needs 32 + 9 + 128 + 4 = 173 bytes, with a
    // 7-byte one 171.
    return modulusOffset(body) + modulusSizeForProfile(uint8_t(body.at(ProfileOffset))) + ExponentSize;
}

// A body too short for its own key fields would have them read past its end.
static bool isCompleteBody(const QByteArray &body)
{
    return body.size() >= MinimumBodySize && body.size() >= requiredBodySize(body);
}

// The CA reference layout: 5 characters, a byte of two 4-bit numbers (low half first), two 1-byte numbers.
static void debugReference(const char *label, const QByteArray &body, int offset)
{
    qDebug() << label << body.mid(offset, 2) << body.mid(offset + 2, 3);
}

CvCertificate::CvCertificate() = default;
CvCertificate::~CvCertificate() = default;
CvCertificate::CvCertificate(const CvCertificate &) = default;
CvCertificate &CvCertificate::operator=(const CvCertificate &) = default;

CvCertificate::CvCertificate(const QByteArray &data, int offset)
    : m_data(data)
    , m_offset(offset)
{
    const BER::Element element(data, offset);
    if (!element.isValid() || element.type() != CertificateTag) {
        qDebug() << "Invalid certificate header:" << (element.isValid() && element.type() == CertificateTag)
                 << data.size() << offset;
        return;
    }
    // The plain body is looked for first, so it wins over a signature in the same certificate.
    const auto plain = element.find(PlainBodyTag);
    if (plain.isValid()) {
        // Must be set before body() is called, which goes by the type.
        m_type = DecryptedKey;
        const auto b = body();
        qDebug() << "found decrypted key";
        qDebug() << "CHR:" << b.mid(ChrOffset, 5) << b.mid(ChrOffset + 6, 2);
        debugReference("CAR:", b, CarOffset);
        return;
    }
    if (element.find(SignatureTag).isValid()) {
        m_type = EncryptedKey;
        qDebug() << "found encrypted key";
        return;
    }
    qWarning() << "Invalid certificate content: neither a key nor a signature!";
}

CvCertificate::Type CvCertificate::type() const
{
    return m_type;
}

bool CvCertificate::isValid() const
{
    // The type alone is not enough: a plain body that is too short keeps the type DecryptedKey,
    // and an enciphered one has no body until setCaCertificate() has succeeded.
    return m_type != Invalid && !body().isEmpty();
}

bool CvCertificate::needsCaKey() const
{
    return m_type == EncryptedKey && m_decryptedBody.isEmpty();
}

int CvCertificate::size() const
{
    return m_type == Invalid ? 0 : BER::Element(m_data, m_offset).size();
}

QByteArray CvCertificate::body() const
{
    if (m_type == EncryptedKey) {
        return m_decryptedBody;
    }
    if (m_type != DecryptedKey) {
        return {};
    }
    const auto plain = BER::Element(m_data, m_offset).find(PlainBodyTag);
    if (!plain.isValid()) {
        return {};
    }
    const auto content
        = QByteArray::fromRawData(reinterpret_cast<const char *>(plain.contentData()), plain.contentSize());
    if (!isCompleteBody(content)) {
        return {};
    }
    // The raw-data wrapper above does not own its bytes, so a deep copy is returned that outlives
    // them.
    return QByteArray(content.constData(), content.size());
}

int CvCertificate::modulusSize() const
{
    const auto b = body();
    return b.isEmpty() ? 0 : modulusSizeForProfile(uint8_t(b.at(ProfileOffset)));
}

QByteArray CvCertificate::modulus() const
{
    const auto b = body();
    // body() is either empty or complete, so this catches the empty case before at() would read
    // past the end.
    if (b.size() < MinimumBodySize) {
        return {};
    }
    return b.mid(modulusOffset(b), modulusSizeForProfile(uint8_t(b.at(ProfileOffset))));
}

QByteArray CvCertificate::exponent() const
{
    const auto b = body();
    if (b.size() < MinimumBodySize) {
        return {};
    }
    // The exponent follows the modulus directly: for profile 7 with a 7-byte algorithm identifier
    // it starts at 32 + 7 + 248 = 287.
    return b.mid(modulusOffset(b) + modulusSizeForProfile(uint8_t(b.at(ProfileOffset))), ExponentSize);
}

QByteArray CvCertificate::caReference() const
{
    // Without a body this is empty too, since mid() beyond the end yields nothing.
    return body().mid(CarOffset, 8);
}

QByteArray CvCertificate::holderReference() const
{
    return body().mid(ChrOffset, 8);
}

// Call this only while needsCaKey() is true: a certificate without a signature element ends up
// Invalid here, even if it had a plain body.
void CvCertificate::setCaCertificate(const CvCertificate &ca)
{
    // An unusable CA certificate leaves this one as it was, so it can still be unwrapped with
    // another.
    if (!ca.isValid()) {
        qWarning() << "Invalid CA certificate.";
        return;
    }

    const BER::Element element(m_data, m_offset);
    const auto signature = element.find(SignatureTag);
    QByteArray decrypted;
    if (signature.isValid()) {
        decrypted = recoverSignedMessage(ca, signature);

        // Content larger than the signature element means that the body did not fit into the
        // signature; its tail then follows in a remainder element and belongs behind the recovered
        // part.
        if (element.contentSize() > signature.size()) {
            const auto remainder = element.find(RemainderTag);
            if (remainder.isValid()) {
                // After a failed recovery the tail must not be stored alone, or a long one could
                // pass for a body.
                if (!decrypted.isEmpty()) {
                    decrypted.append(reinterpret_cast<const char *>(remainder.contentData()), remainder.contentSize());
                }
            } else {
                qWarning() << "Invalid signature remainder!" << remainder.isValid() << remainder.size()
                           << signature.size() << element.contentSize();
            }
        }
    }

    m_decryptedBody = decrypted;
    if (signature.isValid() && isCompleteBody(decrypted)) {
        qDebug() << "successfully decrypted key";
        debugReference("CAR:", decrypted, CarOffset);
        qDebug() << "CHR:" << decrypted.mid(ChrOffset, 5) << decrypted.mid(ChrOffset + 6, 2);
        return;
    }

    qWarning() << "decrypting certificate key failed!";
    qDebug() << "size is:" << decrypted.size();
    // This prints 33 when nothing was recovered, not the size for the real profile.
    qDebug() << "expected:" << requiredBodySize(decrypted);
    if (signature.isValid()) {
        qDebug()
            << QByteArray(reinterpret_cast<const char *>(signature.contentData()), signature.contentSize()).toHex();
    }
    // Failure is final: needsCaKey() turns false and body() stays empty.
    m_type = Invalid;
    m_decryptedBody.clear();
}

static QByteArray &rootCaReferenceSetting()
{
    // No real authority is shipped; a deployment with its own certificate files names its root here.
    static QByteArray car(8, '\0');
    return car;
}

QByteArray CvCertificate::rootCaReference()
{
    return rootCaReferenceSetting();
}

void CvCertificate::setRootCaReference(const QByteArray &car)
{
    // Affects later loads only; certificates already unwrapped keep their body.
    rootCaReferenceSetting() = car;
}

CvCertificate CvCertificate::loadCertificateFile(const QByteArray &car)
{
    // The leading ":" makes this a Qt resource path. The file is named after the reference in
    // upper-case hex, so bytes 4A 0B become "4A0B" and 8 bytes give 16 digits.
    const auto fileName = QLatin1String(":/org.yelk.vorn/orvane/vdv/certs/")
        + QString::fromLatin1(car.toHex().toUpper()) + QLatin1String(".vdv-cert");
    QFile file(fileName);
    if (!file.open(QFile::ReadOnly)) {
        qWarning() << "Failed to open CA cert file" << fileName << file.errorString();
        return {};
    }
    return CvCertificate(file.readAll(), 0);
}

CvCertificate CvCertificate::loadCaCertificate(const QByteArray &car)
{
    auto cert = loadCertificateFile(car);
    // The root is never unwrapped: an enciphered root would otherwise load itself without end.
    if (cert.needsCaKey() && car != rootCaReference()) {
        // Only one level is unwrapped, so the root must carry a plain body; an enciphered root is
        // not valid as a CA and leaves cert still needing its key.
        cert.setCaCertificate(loadCertificateFile(rootCaReference()));
    }
    return cert;
}
