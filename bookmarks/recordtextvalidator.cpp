#include "recordtextvalidator.h"

#include <QLineEdit>

RecordTextValidator::RecordTextValidator(RecordText field, bool encrypted, QObject *parent)
    : QValidator(parent)
    , m_field(field)
    , m_encrypted(encrypted)
{
}

QValidator::State RecordTextValidator::validate(QString &input, int &) const
{
    return recordTextFits(m_field, input, m_encrypted) ? Acceptable : Invalid;
}

void RecordTextValidator::fixup(QString &input) const
{
    input = fitRecordText(m_field, input, m_encrypted);
}

void RecordTextValidator::limit(QLineEdit *edit, RecordText field, bool encrypted)
{
    auto *validator = new RecordTextValidator(field, encrypted, edit);
    edit->setValidator(validator);
    // setText() bypasses the validator; a text that already is too long
    // would otherwise refuse every edit that leaves it too long.
    QString text = edit->text();
    if (!recordTextFits(field, text, encrypted)) {
        validator->fixup(text);
        edit->setText(text);
    }
}
