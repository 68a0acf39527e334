/*
 * Runs the tests while one Application lives, created after Google Test has taken its flags.
 */
#include <gtest/gtest.h>

#include "application.h"
#include "robot.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  brelta::Robot::UseNoDisplay();
  const brelta::Application application(argc, argv);
  return RUN_ALL_TESTS();
}
