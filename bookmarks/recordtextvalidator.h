// Keeps a text field within what one line of the bookmark file can hold in
// the file's mode, so that every reader of the format reads it whole.
#pragma once

#include "bookmarkfile.h"

#include <QValidator>

class QLineEdit;

class RecordTextValidator : public QValidator
{
    Q_OBJECT

public:
    RecordTextValidator(RecordText field, bool encrypted, QObject *parent = nullptr);

    // A text that would not fit is refused whole, typed or pasted.
    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

    // Installs a validator on edit, owned by it, and shortens the text the
    // edit already holds to fit.
    static void limit(QLineEdit *edit, RecordText field, bool encrypted);

private:
    RecordText m_field;
    bool m_encrypted;
};
