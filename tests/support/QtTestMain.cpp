#include <QApplication>
#include <gtest/gtest.h>

// Qt widget tests need one QApplication for the whole executable.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
