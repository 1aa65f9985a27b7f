// The yardsticks of bench_keys_with_screen_reader, bare Qt windows with accessibility on as the
// application has it:
//
//   bare-label-probe        a label whose number the Down and Up keys change (role "BareLabel")
//   bare-label-probe list   a one-row list of the whole degrees from -40 to 105, as the
//                           temperatures screen's Celsius list, Qt's own (role "BareList")
//
// The window's role lets the benchmark find it from outside as it finds the screens.
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

#include <cstring>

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
    if (argc > 1 && std::strcmp(argv[1], "list") == 0) {
        QListWidget list;
        for (int degrees = -40; degrees <= 105; ++degrees)
            list.addItem(QString::number(degrees));
        list.setFixedSize(120, list.sizeHintForRow(0) + 2 * list.frameWidth());
        list.setCurrentRow(0);
        list.setWindowRole(QStringLiteral("BareList"));
        list.show();
        return app.exec();
    }
    Counter counter;
    counter.show();
    return app.exec();
}
