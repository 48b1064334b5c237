# Stands in for a validator that configure did not find, so its test fails
# with a message that says what to install.
message(FATAL_ERROR "${TOOL} not found: install the Debian package ${PACKAGE} "
                    "(scripts/install-deps.sh) and configure again")
