// The yardstick of bench_keys_with_screen_reader: a bare Qt window, a label whose number the
// Down and Up keys change, with accessibility on as the application has it. Its window's role
// is "BareLabel", so that the benchmark finds it from outside as it finds the screens.
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

namespace {

class Counter final : public QLabel {
public:
    Counter()
    {
        setFixedSize(240, 60);
        setAlignment(Qt::AlignCenter);
        setFocusPolicy(Qt::StrongFocus);
        setWindowRole(QStringLiteral("BareLabel"));
        showCount(0);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Down)
            showCount(count_ + 1);
        else if (event->key() == Qt::Key_Up)
            showCount(count_ - 1);
        else
            QLabel::keyPressEvent(event);
    }

private:
    void showCount(int count)
    {
        count_ = count;
        setText(QString::number(count));
    }

    int count_ = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QAccessible::setActive(true);
    Counter counter;
    counter.show();
    return app.exec();
}
